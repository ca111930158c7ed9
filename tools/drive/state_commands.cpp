#include "core/zb_main_data.h"
#include "drive/command.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/maths.h"
#include "engine/base/text.h"
#include "platform/platform.h"

#include <fmt/format.h>
#include <regex>

namespace luminars::drive {
namespace {

// A member by name, an item by position, or a list's "length".
std::optional<Json> StepInto(const Json& json, const std::string& step)
{
    if (json.IsArray()) {
        const auto items = json.Items();
        if (step == "length")
            return Json::Parse(std::to_string(items.size()));
        const int index = ParseInt(step).value_or(-1);
        return HasIndex(items, index) ? std::optional(items[index]) : std::nullopt;
    }
    for (const auto& [name, value] : json.Members()) {
        if (name == step)
            return value;
    }
    return std::nullopt;
}

// It reads the file rather than the game's memory, so it shows what a restart would find.
std::optional<Json> ReadSaved(const std::string& path)
{
    const auto file = Json::Parse(Files::Read(ZBMainData::FilePathES()).value_or(""));
    std::optional<Json> value = file ? std::optional((*file)[ZBMainData::SAVE_KEY]) : std::nullopt;
    for (const std::string& step : Split(path, '.'))
        value = value ? StepInto(*value, step) : std::nullopt;
    return value;
}

Status Saved(Session&, const Arguments& arguments)
{
    const std::string& path = arguments[0];
    const std::optional<Json> value = ReadSaved(path);
    if (!value)
        return Status::Failure(fmt::format("no readable save file has {}", path));

    const std::string text = value->ToString();
    if (arguments.size() == 1)
        fmt::print("{} = {}\n", path, text);
    else if (arguments[1] != text && arguments[1] != value->AsString())
        return Status::Failure(fmt::format("{} is {}", path, text));
    return Status::Ok();
}

// The text of a #label, or a value of the save. A shared object's number in the file counts the shared objects
// written before it, so it is left out: it changes whenever an unrelated one is added earlier in the save.
std::optional<std::string> ValueOf(const std::string& what)
{
    if (!what.starts_with('#')) {
        const std::optional<Json> value = ReadSaved(what);
        static const std::regex objectNumber(R"("\$id":\d+,?)");
        return value ? std::optional(std::regex_replace(value->ToString(), objectNumber, "")) : std::nullopt;
    }
    const std::vector<Sighting> sightings = Survey();
    const auto target = Target::Parse(what);
    const auto found = target ? target->FindIn(sightings) : std::vector<const Sighting*>();
    return found.empty() ? std::nullopt : std::optional(found.front()->element->ShownText());
}

// Notes lie beside the save, so that they outlast a restart.
std::filesystem::path NoteFile(const std::string& what)
{
    return ZBMainData::FilePathES().parent_path() / fmt::format("note-{:x}", std::hash<std::string>()(what));
}

Status Note(Session&, const Arguments& arguments)
{
    const std::optional<std::string> value = ValueOf(arguments[0]);
    if (!value || value->empty())
        return Status::Failure("there is no such value");
    return Files::Replace(NoteFile(arguments[0]), *value);
}

Status Unchanged(Session&, const Arguments& arguments)
{
    const std::optional<std::string> noted = Files::Read(NoteFile(arguments[0]));
    const std::optional<std::string> value = ValueOf(arguments[0]);
    if (noted && noted == value)
        return Status::Ok();
    return Status::Failure(fmt::format("it was {} and is {}", noted.value_or("never noted"), value.value_or("gone")));
}

Status Backend(Session& session, const Arguments& arguments)
{
    if (arguments[0] != "up" && arguments[0] != "down")
        return Status::Failure("the backend is either up or down");
    session.lookout.isBackendUp = arguments[0] == "up";
    platform::Get().backend->SetReachable(session.lookout.isBackendUp);
    return Status::Ok();
}

// The copy of the save before it goes too, or the game would fall back on that.
Status DeleteSave(Session&, const Arguments&)
{
    const std::filesystem::path save = ZBMainData::FilePathES();
    for (const auto& file : std::filesystem::directory_iterator(save.parent_path())) {
        if (file.path().filename().string().starts_with(save.filename().string()))
            std::filesystem::remove(file);
    }
    return Status::Ok();
}

Status Balance(Session& session, const Arguments& arguments)
{
    const std::string& code = arguments[0];
    const CurrencyType currency = code == "CR" ? CurrencyType::CR : CurrencyType::GD;
    const std::optional<int> amount =
        arguments.size() > 1 ? ParseInt(arguments[1]) : ZBMainData::file->userData.Get(currency);
    if (!amount || (code != "CR" && code != "GD"))
        return Status::Failure("a balance is CR or GD, and a whole number");
    const std::string counter = fmt::format("#MenuTopBar/#{}/\"{}\"", code == "CR" ? "btnCash" : "btnGold", *amount);
    constexpr float patience = 5;
    if (!session.robot.Until([&] { return Robot::Sees(counter); }, patience))
        return Status::Failure("the top bar shows another amount");
    if (Status inSave = Saved(session, {"userData.currencies." + code, std::to_string(*amount)}); !inSave)
        return inSave;

    // The answer may come after this has given up.
    const auto held = std::make_shared<std::optional<int>>();
    const auto agrees = [&] {
        platform::Get().backend->GetInventory([=](platform::Inventory inventory) { *held = inventory.balances[code]; },
                                              {});
        return *held == amount;
    };
    if (!session.robot.Until(agrees, patience))
        return Status::Failure(*held ? fmt::format("the backend holds {}", **held) : "the backend does not answer");
    return Status::Ok();
}

// Changes the state behind the screen's back, so that a journey can show that the checks of `check` fail.
Status Tamper(Session&, const Arguments& arguments)
{
    const std::optional<int> points = ParseInt(arguments[0]);
    if (!points || (arguments.size() > 1 && arguments[1] != "saved"))
        return Status::Failure("write tamper POINTS [saved]");
    ZBMainData::file->progressData.trophiesProgress.points = *points;
    if (arguments.size() > 1)
        ZBMainData::SaveFile();
    return Status::Ok();
}

const Command tamper{"tamper POINTS [saved]",
                     "sets the league points in memory, telling no screen and saving only if told: a fault to check for",
                     Tamper};
const Command balance{"balance CR|GD [AMOUNT]", "checks it on the top bar, in the save file and on the backend",
                      Balance};
const Command deleteSave{"delete-save", "removes the save file; follow it with restart", DeleteSave};
const Command saved{"saved PATH [VALUE]", "prints or checks a value of the save file, such as userData.matchesPlayed",
                    Saved};
const Command note{"note WHAT", "keeps the text of a #label or a value of the save file, also over a restart", Note};
const Command unchanged{"unchanged WHAT", "fails unless it is as it was noted", Unchanged};
const Command backend{"backend up|down", "cuts or restores the backend, also after a restart", Backend,
                      Command::Effect::Lasting};

} // namespace
} // namespace luminars::drive
