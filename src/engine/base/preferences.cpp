/*
 * Holds one process-wide map of text values and mirrors it to a JSON file. The typed getters and
 * setters convert to and from text and go through the string versions. Changes only raise a flag;
 * Save writes the whole map when the flag is up, while Reload drops whatever was not saved.
 */
#include "engine/base/preferences.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/serialize.h"

namespace luminars {

namespace {

std::filesystem::path file;
// The transparent comparison lets lookups take a string_view without building a string.
std::map<std::string, std::string, std::less<>> values;
bool isChanged = false;

} // namespace

void Preferences::Open(const std::filesystem::path& path)
{
    file = path;
    Reload();
}

void Preferences::Reload()
{
    values.clear();
    isChanged = false;
    const auto text = Files::Read(file);
    if (!text)
        return;

    const auto json = Json::Parse(*text);
    if (!json || !json->IsObject()) {
        Log::Error("The preferences in {} are damaged; the file was moved aside", file.string());
        Files::MoveAside(file);
        return;
    }
    // Someone editing the file by hand may well write a number without quotes.
    for (const auto& [key, value] : json->Members())
        values[key] = value.AsString().value_or(value.ToString());
}

void Preferences::Save()
{
    // The flag is lowered even if the write then fails, so an error is logged once and not on
    // every step; the next change brings another try.
    if (!std::exchange(isChanged, false) || file.empty())
        return;
    if (const Status written = Files::Replace(file, ToJson(values)); !written)
        Log::Error("Couldn't save the preferences: {}", written.error);
}

bool Preferences::Has(std::string_view key)
{
    return values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback)
{
    return ParseInt(GetString(key)).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    return ParseFloat(GetString(key)).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

void Preferences::SetInt(std::string_view key, int value)
{
    SetString(key, std::to_string(value));
}

void Preferences::SetFloat(std::string_view key, float value)
{
    SetString(key, fmt::format("{}", value));
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    const auto [entry, isNew] = values.try_emplace(std::string(key));
    // A new key set to empty text equals the entry just made for it, so only `isNew` gets it
    // saved. Setting an equal value again causes no write.
    isChanged |= isNew || entry->second != value;
    entry->second = value;
}

void Preferences::Delete(std::string_view key)
{
    isChanged |= values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll()
{
    values.clear();
    isChanged = true;
}

} // namespace luminars
