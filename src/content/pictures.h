#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace luminars::content {

struct EventTheme;

// The catalogue names of the pictures that the default content asks for.
namespace picture {

constexpr const char* eventToken = "Events/token";
constexpr const char* welcomeNews = "News/welcome";

// The theme says what colours they have, and what the logo shows.
std::string EventLogo(const EventTheme& theme);
std::string EventBackground(const EventTheme& theme);
// Upright, for a card in a list.
std::string EventPoster(const EventTheme& theme);

// The `part` is "logo", "cleanlogo", "btn" or "background".
std::string OfSeason(std::string_view seasonId, std::string_view part);

constexpr int pileSizes = 4;
// From 1, the smallest.
std::string GoldPile(int size);
std::string CashPile(int size);

// Every picture that the default content can ask for on any date, the packs' among them.
std::vector<std::string> All();

// Every running of a season shows its theme's pictures. This turns the name of one of them, which holds the season's
// dated id, into the name that All lists, and leaves any other name as it is.
std::string Undated(std::string_view name);

} // namespace picture
} // namespace luminars::content
