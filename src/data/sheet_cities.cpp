/*
 * Builds the city table from a plain list of names, and turns such names into identifiers for
 * accessors. A city's name is also its id, so ids can hold spaces, hyphens and apostrophes, which
 * CityAccessorNames has to remove before the common naming rule is applied.
 */
#include "data/sheet_cities.h"

namespace luminars {

using namespace ZBDataTypes;

namespace {

// clang-format off
constexpr const char* cityNames[] = {
    "Abu Dhabi", "Adelaide", "Ahmedabad", "Ajman", "Antigua", "Auckland", "Belfast", "Bengaluru", "Bhopal",
    "Birmingham", "Bradford", "Brisbane", "Bristol", "Cardiff", "Chennai", "Chittagong", "Christchurch", "Colombo",
    "Cuttack", "Dambulla", "Darwin", "Delhi", "Dhaka", "Dubai", "Durban", "Edinburgh", "Faisalabad", "Fatullah",
    "Fujeirah", "Georgetown", "Glasgow", "Gujranwala", "Guwahati", "Hobart", "Hyderabad", "Indore", "Islamabad",
    "Jaipur", "Johannesburg", "Kandy", "Kanpur", "Karachi", "Kathmandu", "Kingstown", "Kirtipur", "Kolkata", "Lahore",
    "Leeds", "Leicester", "Liverpool", "London", "Lucknow", "Manchester", "Melbourne", "Mirpur", "Mohali", "Multan",
    "Mumbai", "Nagpur", "Napier", "Newcastle", "Patna", "Perth", "Peshawar", "Port Elizabeth", "Port of Spain", "Pune",
    "Raipur", "Rajkot", "Ranchi", "Ras-al-Khaimah", "Rawalpindi", "Saint George's", "Sharjah", "Sheffield", "Sialkot",
    "Southampton", "Sydney", "Trivandrum", "Umm-al-Quwain", "Visakhapatnam", "Wellington", "Singapore", "Kochi",
};
// clang-format on

SheetCities::Rows BuildRows()
{
    SheetCities::Rows rows;
    for (const char* city : cityNames)
        rows.emplace_back().id = city;
    return rows;
}

} // namespace

std::vector<std::string> ZBDataTypes::CityAccessorNames(const std::vector<std::string_view>& keys)
{
    // Owns the joined names while the views passed to AccessorNames point into them, so it has to
    // outlive that call.
    std::vector<std::string> camelCase;
    for (const std::string_view key : keys) {
        std::string& name = camelCase.emplace_back();
        bool raise = false;
        for (const char c : key) {
            if (c == ' ') {
                raise = true;
            } else if (c != '-' && c != '\'') {
                // Only a space raises the next letter; hyphens and apostrophes just vanish. "Port
                // of Spain" becomes "PortOfSpain", but "Ras-al-Khaimah" becomes "RasalKhaimah" and
                // "Saint George's" becomes "SaintGeorges". Capitals already in the key are kept.
                name += raise && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
                // Cleared only once a character is written, so several spaces in a row, or a
                // hyphen after a space, still raise the next letter.
                raise = false;
            }
        }
    }
    // The common rule then lowers the first letter and tells apart any names that meet.
    return AccessorNames({camelCase.begin(), camelCase.end()});
}

constinit const SheetCities ZBData::cities{BuildRows};

} // namespace luminars
