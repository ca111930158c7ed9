/*
 * Shows a friend's profile in one popup and lets the player give that friend a nickname in
 * another. The profile asks the backend for the friend's records, reads a squad and a trophy count
 * out of them and fills its widgets, then repeats this while it stays open. It opens the nickname
 * popup with its own parameters and reads the nickname afresh when it regains focus. Answers
 * arrive later, so callbacks that touch a popup are wrapped in guards.
 */
#include "art/theme.h"
#include "core/zb_main_data.h"
#include "engine/base/serialize.h"
#include "engine/base/text.h"
#include "match/zb_match_participant.h"
#include "menus/ask_again.h"
#include "menus/menu_system_controller.h"
#include "services/zb_backend.h"
#include "widgets/debug_ui_player_list.h"
#include "widgets/ui_player_profile.h"
#include "widgets/zb_menu_audio.h"
#include "widgets/zb_ui_team.h"

#include <algorithm>
#include <fmt/format.h>

namespace luminars {
namespace {

using platform::PlayerRecords;
using ui::Align;

// Key of the short progress summary, which ReadTrophies prefers to the full progress record.
constexpr const char* summaryKey = "progressData";

// A record holds the squad itself, or the squad under its key as a save does.
std::optional<ZBSquad> ReadSquad(const PlayerRecords& records)
{
    const auto found = records.find(ZBBackend::SAVE_DATA_SQUAD);
    if (found == records.end())
        return {};
    // Reading can succeed on the other form too and leave a squad with nobody in it. Only a squad
    // with cricketers is accepted here, and everything else is tried as the form under its key.
    if (ZBSquad squad; FromJson(found->second, squad) && squad.HasCricketers())
        return squad;
    return ZBBackend::GetDataFromString<ZBSquad>(ZBBackend::SAVE_DATA_SQUAD, found->second);
}

// Tries the summary first and the full progress next, also when the summary is there but can't be
// read. An empty answer means that the count is unknown, which is shown as a dash and not as zero.
std::optional<int> ReadTrophies(const PlayerRecords& records)
{
    ZBPlayerProgressData summary;
    if (const auto found = records.find(summaryKey); found != records.end() && FromJson(found->second, summary))
        return summary.trophyCount;
    const auto raw = records.find(ZBBackend::SAVE_DATA_PROGRESS);
    if (raw == records.end())
        return {};
    const auto progress = ZBBackend::GetDataFromString<ZBProgressData>(raw->first, raw->second);
    return progress ? std::optional(progress->trophiesProgress.points) : std::nullopt;
}

// A friend's club, trophies and eleven.
class Menu_PopupQuestion_FriendInfo : public MenuWith<FriendParameters> {
public:
    void Build() override
    {
        SetAsPopup();
        const CardListLayout eleven{.cardWidth = 180, .gap = 16, .detail = UIPlayerCard::Detail::Plain};
        // The squad, the spinner and the empty note lie on top of each other in one stack. Open
        // and ShowSquad switch them so that only one of the three is visible.
        Add(theme::Popup(
            theme::PopupOptions{.title = "Friend", .width = 1760, .height = 984},
            ui::Make<UIPlayerProfile>().Justify(Align::Center).BIND(profile),
            ui::Stack(ui::Row(theme::Banner(theme::Hue::Blue, ui::Make<ZBUITeam>().BIND(team))
                                  .Justify(Align::Center)
                                  .Width(440)
                                  .AlignSelf(Align::Stretch),
                              ui::Make<DebugUIPlayerList>(eleven).AlignSelf(Align::Center).Grow().BIND(squadList))
                          .BIND(dataObject),
                      theme::Spinner().At(ui::anchor::center).BIND(loadingObject),
                      theme::EmptyNote("", "groups").BIND(note))
                .Grow(),
            theme::ButtonRow(theme::DangerButton("Remove").Name("btnRemove").OnClick([this] { AskToRemove(); }),
                             theme::SecondaryButton("Nickname", "edit").Name("btnNickname").OnClick([this] {
                                 Menus().menuSystem->GoToMenu(ScreenType::Menu_PopupQuestion_FriendAddTag, parameters);
                             }),
                             theme::PrimaryButton("OK").Name("btnAccept").OnClick([] { Menus().GoBack(); }))));
        // Must follow the tree above, which binds squadList. The eleven is only there to be looked
        // at.
        squadList->isInteractive = false;
    }

    void Open() override
    {
        MenuGroup::Open();
        loadingObject->SetActive(true);
        dataObject->SetActive(false);
        note->SetActive(false);
        // Takes away the trophies of the friend shown before. The name is already known from the
        // parameters, so it appears without waiting for the answer.
        ShowProfile({});
        Ask(true);
    }

    // The nickname may have changed.
    void Focus() override
    {
        MenuGroup::Focus();
        // Passes the trophies already read, so the new name is drawn without another request and
        // the count does not fall back to a dash.
        ShowProfile(trophies);
    }

protected:
    // The friend plays on while the profile is open, so it is asked for again now and then, and each time the clock
    // jumps. What was read stays until the answer replaces it.
    void Update() override
    {
        MenuGroup::Update();
        if (IsOpen() && asking.IsDue())
            Ask(false);
    }

private:
    // The flag tells the first ask after opening from a repeat. If the first one fails, the
    // spinner gives way to a note; if a repeat fails, nothing is said and the squad on show stays.
    void Ask(bool fromScratch)
    {
        // Noted before the request goes out. Otherwise Update would send another on each call
        // until the answer came, and a failed request would be repeated at once.
        asking.Asked();
        // Without an id there is nobody to ask about. Empty records take the usual path and end in
        // the note that no squad is shared.
        if (parameters.playerId.empty())
            return GetPlayerData({});
        ZBBackend::GetProfileUserData(
            parameters.playerId, whileEnabled.Guard([this](const PlayerRecords& records) { GetPlayerData(records); }),
            whileEnabled.Guard([this, fromScratch](const auto&) {
                if (fromScratch)
                    ShowSquad({}, "Can't reach the server.");
            }));
    }

    // An answer replaces both parts, so a later one without a squad takes down the squad that was
    // shown.
    void GetPlayerData(const PlayerRecords& records)
    {
        ShowSquad(ReadSquad(records), "This friend has not shared a squad yet.");
        ShowProfile(ReadTrophies(records));
    }

    void ShowSquad(const std::optional<ZBSquad>& squad, std::string_view reasonForNone)
    {
        loadingObject->SetActive(false);
        dataObject->SetActive(squad.has_value());
        note->SetActive(!squad);
        note->txtReason->SetText(reasonForNone);
        // Without a squad the two widgets keep their old content, which does not show because
        // dataObject is switched off above.
        if (squad) {
            team->Set(*squad);
            squadList->SetFilter(squad->cricketersList);
        }
    }

    void ShowProfile(std::optional<int> knownTrophies)
    {
        // Kept for Focus, which draws the profile again without asking the backend.
        trophies = knownTrophies;
        const std::string nickname = ZBBackend::GetFriendNickname(parameters.playerId);
        // The player's own nickname for the friend goes before the name the friend chose.
        profile->Set({.displayName = nickname.empty() ? parameters.playerDisplayName : nickname,
                      .trophies = trophies.value_or(0)});
        // Has to come after Set, which is given 0 for an unknown count. The dash replaces that
        // number.
        if (!trophies)
            profile->txtTrophies->SetText("-");
    }

    void AskToRemove()
    {
        // Made before the popup closes. The question is answered after that, so its callback takes
        // a copy of the id and this guarded refresh and does not reach into the popup.
        const Action refresh = scope.Guard([] { Menus().menuSystem->RefreshMenu(); });
        Menus().menuSystem->ClosePopupMenu(true);
        Menus().Question("Remove player: " + parameters.playerId, "You can add them back if you have their friend code",
                         [id = parameters.playerId, refresh] { ZBBackend::TryRemoveFriend(id, {}, refresh); });
    }

    std::optional<int> trophies;
    AskAgain asking;
    Handle<UIPlayerProfile> profile;
    Handle<ZBUITeam> team;
    Handle<DebugUIPlayerList> squadList;
    Handle<ui::Element> loadingObject, dataObject;
    Handle<theme::EmptyNoteView> note;
};

// Asks what a friend is to be called in this player's lists.
class Menu_PopupQuestion_FriendAddTag : public MenuWith<FriendParameters> {
public:
    void Build() override
    {
        SetAsPopup();
        Add(theme::Popup(
            "Nickname", theme::Body().Plain().CenterText().BIND(txtText),
            theme::TextField("Nickname").BIND(inputField).OnChanged([this](const std::string& text) {
                // An empty nickname can't be saved: the button goes off again as soon as the field
                // is cleared.
                btnAccept->SetInteractable(!text.empty());
            }),
            theme::ButtonRow(theme::SecondaryButton("Not now").Name("btnDecline").OnClick([] { Decline(); }),
                             theme::PrimaryButton("Save").BIND(btnAccept).OnClick([this] { Accept(); }))));
    }

    void Open() override
    {
        MenuGroup::Open();
        txtText->SetText(fmt::format("What would you like to call {}?", parameters.playerDisplayName));
        // The popup starts with an empty field each time, even for a friend who has a nickname,
        // and so Save starts switched off.
        inputField->SetText({});
        inputField->Focus();
        btnAccept->SetInteractable(false);
    }

private:
    using Friends = std::vector<platform::FriendInfo>;

    static void Decline()
    {
        ZBMenuAudio::Positive();
        Menus().menuSystem->ClosePopupMenu(false);
    }

    // The friends list is fetched first because the nickname is set under the id found there. The
    // loading screen put up here is taken down by Confirm or Fail, so each way out of the two
    // requests must end in one of them. The text is copied now and is not read again when the list
    // arrives.
    void Accept()
    {
        ZBMenuAudio::Positive();
        Menus().Loading("Saving nickname", "Please wait...");
        ZBBackend::GetFriends(
            scope.Guard([this, friendTag = inputField->GetText()](const Friends& list) { SetTag(list, friendTag); }),
            OnRequestFailed());
    }

    void SetTag(const Friends& list, const std::string& friendTag)
    {
        // A friend is recognised by id or by display name, ignoring case. An entry without a name
        // is not compared by name, or it would match a friend whose own name is missing.
        const auto found = std::ranges::find_if(list, [this](const platform::FriendInfo& info) {
            return ToLower(info.playerId) == ToLower(parameters.playerId) ||
                   (!info.displayName.empty() && ToLower(info.displayName) == ToLower(parameters.playerDisplayName));
        });
        if (found == list.end())
            return Fail("This player is not on your friends list");
        // Uses the id from the list and not the one in the parameters, since the entry may have
        // been found by its name.
        ZBBackend::SetFriendTag(found->playerId, friendTag, scope.Guard([friendTag] { Confirm(friendTag); }),
                                OnRequestFailed());
    }

    // The popup is closed by its screen type and the menu refreshed, so the list shows the new
    // name, and the message is opened last. Being static, it uses nothing of the popup it closes.
    static void Confirm(const std::string& friendTag)
    {
        Menus().LoadingEnd();
        Menus().menuSystem->CloseMenu(ScreenType::Menu_PopupQuestion_FriendAddTag);
        Menus().menuSystem->RefreshMenu();
        Menus().Tell("Nickname set!", friendTag + " was successfully loaded to your friends list!");
    }

    // Serves both requests, so a failure to fetch the list and a failure to store the nickname end
    // the same way.
    platform::OnError OnRequestFailed()
    {
        return scope.Guard([](const platform::BackendError& error) { Fail(error.message); });
    }

    // Leaves the nickname popup open, so the player can try again after reading the reason.
    static void Fail(const std::string& reason)
    {
        Menus().LoadingEnd();
        Menus().Tell("Couldn't set nickname", "Reason: " + reason);
    }

    Handle<ui::Label> txtText;
    Handle<ui::TextField> inputField;
    Handle<ui::Button> btnAccept;
};

REGISTER_SCREEN(Menu_PopupQuestion_FriendInfo);
REGISTER_SCREEN(Menu_PopupQuestion_FriendAddTag);

} // namespace
} // namespace luminars
