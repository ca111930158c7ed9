/*
 * Pairs six parts of the game that take in text with a way to make damaged text for each. Building
 * a reader prepares its samples once; after that its first function draws an input from them and
 * its second gives an input to the game. All but the rich text reader start the game afresh with
 * StartOn for each input, use what was taken in, and end in RequireSaveLoads. The save and event
 * readers take lists of edits to a JSON sample through OfJson, and the others take the text
 * itself.
 */
#include "fuzz/readers.h"

#include "content/default_content.h"
#include "content/events.h"
#include "content/seasons.h"
#include "data/sheet_zb_cricketer.h"
#include "engine/base/data_folder.h"
#include "engine/base/files.h"
#include "engine/base/preferences.h"
#include "engine/base/reset.h"
#include "engine/base/serialize.h"
#include "engine/ui/text_layout.h"
#include "fuzz/mutation.h"
#include "fuzz/usage.h"
#include "meta/zb_pack.h"
#include "meta/zb_special_event.h"
#include "services/standard_settings.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"
#include "support/built_in_roster.h"
#include "support/full_save.h"

#include <fmt/format.h>
#include <set>

namespace luminars::fuzz {
namespace {

constexpr int sampleCards = 16;
constexpr int sampleBalls = 5;

// Starts the game on this save alone, or on none. The roster stays as it is, since it is slow to make.
void StartOn(const std::string& save)
{
    // The match is on the start of the name, so files written beside the save, such as its
    // ".damaged" copy, go as well.
    for (const auto& file : std::filesystem::directory_iterator(DataFolder::Path())) {
        if (file.path().filename().string().starts_with(ZBMainData::FilePathES().filename().string()))
            std::filesystem::remove(file);
    }
    if (!save.empty())
        Require(static_cast<bool>(Files::Replace(ZBMainData::FilePathES(), save)), "the save can be written");
    // This is a global and not part of the file, so a match from the input before would otherwise
    // still be there.
    ZBMatchTracker::currentMatchTrackerData = {};
    ZBMainData::Setup();
}

// A seasoned player's save, with or without a tournament and a live match.
std::string SampleSave(bool isPlaying)
{
    LoadBuiltInRoster();
    StartOn("");
    FillSave(sampleCards, sampleBalls);
    ZBProgressData& progress = ZBMainData::file->progressData;
    // The slots are emptied first so that there is room for this pack, which is then the one that
    // waits in the sample.
    progress.packSlots.packsToOpen.clear();
    progress.packSlots.AddPackToSlots(*ZBBackend::GetPack("PlayerPack"));
    if (!isPlaying) {
        progress.currentTournaments.clear();
        progress.currentMatchTrackerData = {};
    }
    // Saved and read back, so that the sample is the very text that the game writes.
    ZBMainData::SaveFile();
    return Files::Read(ZBMainData::FilePathES()).value();
}

// Whatever the game has taken in, it must be able to load what it then saves.
void RequireSaveLoads()
{
    ZBMainData::SaveFile();
    const auto saved = Files::Read(ZBMainData::FilePathES());
    // StartOn removes an older ".damaged" file before it loads, so one that is found afterwards
    // comes from this load.
    StartOn(saved.value());
    Require(!Files::Exists(ZBMainData::FilePathES() += ".damaged"), "the game loads its own save");
}

Reader OfJson(const std::string& json, std::function<void(const std::string&)> read)
{
    // Both functions hold the same sample, since the edits that one draws name places in the text
    // that the other changes. The shared pointer keeps it for as long as either of them lasts.
    const auto sample = std::make_shared<JsonSample>(json);
    return {[=](RandomGenerator& random) { return sample->RandomEdits(random); },
            [=](const std::string& edits) {
                // A kept list of edits may name a place that this sample lacks. That counts as a
                // fault, so that the input is not taken for one that passed.
                const auto text = sample->Edited(edits);
                Require(text.has_value(), "the sample has the places that are edited");
                read(*text);
            }};
}

Reader Save()
{
    // The one reader whose sample has the tournament and the live match, so that these are damaged
    // too.
    return OfJson(SampleSave(true), [](const std::string& text) {
        StartOn(text);
        UseClub();
        RequireSaveLoads();
    });
}

Reader Roster()
{
    constexpr int mostRecords = 14;
    const std::vector<std::string> records = Split(ZBData::zBCricketer.ToRosterText(), '|');
    return {[=](RandomGenerator& random) {
                std::string text = "|";
                for (int count = random.Range(1, mostRecords); count > 0; --count) {
                    const std::string& record = random.Pick(records);
                    // Two records in three stay whole, so that a damaged one mostly stands among
                    // good ones.
                    const bool isSpared = random.Range(0, 3) > 0;
                    text += (isSpared ? record : Mutate(record, {",", "|", " ", "-", "keep", "名"}, random)) + '|';
                }
                return text;
            },
            [](const std::string& text) {
                // This reader replaces the roster that StartOn otherwise leaves alone, so the
                // globals are reset before the input and again after it.
                ResetGlobals();
                StartOn("");
                const auto records = MasterCricketerList::LoadCricketerCSV(text);
                // The list is given pointers into records, which must therefore stay in place
                // while the roster is in use.
                for (const auto& record : records)
                    ZBBackend::cricketersFromServer.push_back(&record);
                MasterCricketerList::RepopulateCricketers();
                UseRoster();
                RequireSaveLoads();
                ResetGlobals();
            }};
}

Reader Settings()
{
    constexpr int mostPairs = 12;
    const std::string save = SampleSave(false);
    std::vector<std::string> keys;
    std::string standard;
    for (const auto& [key, value] : StandardSettings()) {
        keys.emplace_back(key);
        standard += fmt::format("{},{}|", key, value);
    }
    return {[=](RandomGenerator& random) {
                std::string text;
                for (int count = random.Range(1, mostPairs); count > 0; --count) {
                    text += random.Pick(keys) + ',';
                    text += AwkwardNumber(random) + '|';
                }
                return random.Range(0, 2) == 0 ? text : Mutate(text, {",", "|", "true", "nan", "version,9|"}, random);
            },
            [=](const std::string& text) {
                // The settings are global. Clearing the preferences and loading the standard text
                // first gives each input the same full set to change, so that it does not depend
                // on what was read before. The game is started only after that, with the damaged
                // settings in force.
                Preferences::DeleteAll();
                ZBServerSettings::LoadFromString(standard);
                ZBServerSettings::LoadFromString(text);
                StartOn(save);
                UseClub();
                RequireSaveLoads();
            }};
}

// The input is one drop table: entry, weight, entry, weight and so on, with commas between.
Reader Drops()
{
    const std::string save = SampleSave(false);
    // A set, so that a table found in several packs is not drawn more often than the others.
    std::set<std::string> known;
    for (const ZBPack& pack : content::ServedPacks(content::AnnouncedSeasons(Clock::UtcNow()))) {
        for (const ZBDropTables& table : pack.items)
            known.insert(Join(table.weightedItems, ","));
    }
    const std::vector<std::string> tables(known.begin(), known.end());
    std::vector<std::string> words{"_", "|", ":", ",", "-"};
    for (const std::string& table : tables) {
        // Cuts the tables into tags with the mark that goes before them, and keeps an underscore
        // with the tag it ends. "A_B|C,5" is cut into "A_", "B", "C" and "5", which become the
        // words ",A_", "|B", "|C" and "|5".
        for (const std::string& tag : Split(ReplaceAll(ReplaceAll(table, ",", "|"), "_", "_|"), '|'))
            words.push_back(tag.ends_with('_') ? ',' + tag : '|' + tag);
    }
    return {[=](RandomGenerator& random) { return Mutate(random.Pick(tables), words, random); },
            [=](const std::string& text) {
                StartOn(save);
                // Teasing is turned on for the table here and for the pack below, so that this is
                // tried with the damaged entries too.
                const ZBDropTables table{.weightedItems = Split(text, ','), .teaseItem = true};
                UsePack({.id = "Fuzzed", .teaseCard = true, .items = {table, table, table}});
                Require(ZBMainData::file->userData.Get(CurrencyType::GD) >= 0, "no pack leaves a debt");
                RequireSaveLoads();
            }};
}

Reader Events()
{
    const std::string save = SampleSave(false);
    ZBQuickmatchEventDataDownload sample;
    std::set<content::EventKind> kinds;
    for (const content::LiveEvent& announced : content::AnnouncedEvents(Clock::UtcNow())) {
        // insert tells whether the kind is new, so the sample gets one event of each announced
        // kind, made for the present time.
        if (kinds.insert(announced.kind).second)
            sample.events.push_back(content::LiveEvent::At(Clock::UtcNow(), announced.kind).Definition());
    }
    // The undamaged events as text. An event that comes out of the load just like one of them is
    // passed over below, so that time is spent only on those that the edits changed.
    std::set<std::string> intact;
    for (const ZBSpecialEvent& evt : sample.events)
        intact.insert(ToJson(evt));
    return OfJson(ToJson(sample), [=](const std::string& text) {
        StartOn(save);
        ZBBackend::eventData = text;
        ZBMainData::file->progressData.LoadEvent();
        for (const auto& evt : ZBMainData::file->progressData.specialEventProgressData.downloadedData) {
            if (!intact.contains(ToJson(*evt)))
                UseEvent(*evt);
        }
        RequireSaveLoads();
    });
}

Reader RichText()
{
    static const std::vector<std::string> samples{
        "Score <b>120</b> runs in <color=#FFC83D>5 overs</color>\nto win <icon=star> 3<sub>rd</sub> prize",
        "<color=\"yellow\"><b>São Paulo</b> Kites</color> 名 need 36 from 12"};
    // Split at semicolons, since a space, a tab and a line feed are among the words.
    static const std::vector<std::string> words = Split(
        "<b>;</b>;<sub>;</sub>;<color=;</color>;<icon=;#;\";<;>;\n; ;\t;\xF0\x9F;\xE2\x80\x8B;🏏;\xCC\x81", ';');
    return {[](RandomGenerator& random) { return Mutate(random.Pick(samples), words, random); },
            [](const std::string& text) {
                // The style is worked out from the length of the input, so that a kept input is
                // laid out in the same way again: 13 bytes give no wrapping and a maxLines of 1,
                // 12 give wrapping and 0.
                const ui::TextStyle style{.wraps = text.size() % 2 == 0, .maxLines = Count(text) % 3};
                ui::TextLayout layout;
                layout.Set(text, style, ui::Markup::Rich);
                // The boxes go from no room at all to a wide one, as a size of zero is where a
                // division could go wrong. One infinite or undefined part makes the whole sum so,
                // and a single test covers all three numbers.
                for (const Vec2 box : {Vec2{0, 0}, Vec2{20, 400}, Vec2{300, 80}, Vec2{1900, 1000}}) {
                    const Vec2 size = layout.Measure(box.x);
                    layout.Fit(box);
                    Require(std::isfinite(size.x + size.y + layout.FittedSize()), "text has a size");
                }
                // The place after the last character, the furthest that can be asked for.
                layout.PenBefore(CharacterCount(layout.Shown()));
                ui::RenderText(text, style, {200, 60}, ui::Markup::Rich);
            }};
}

} // namespace

const std::map<std::string, Reader (*)()>& Readers()
{
    // The names are those given on the command line and at the start of kept lines. The map holds
    // functions and not finished readers, so that only the samples of the chosen one are made.
    static const std::map<std::string, Reader (*)()> readers{{"save", Save},         {"roster", Roster},
                                                             {"settings", Settings}, {"drops", Drops},
                                                             {"events", Events},     {"text", RichText}};
    return readers;
}

} // namespace luminars::fuzz
