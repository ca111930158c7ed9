/*
 * Shows the player's own name, team and friend code beside a trophy table, and lets them add a
 * friend or change the name. Opening the screen fills in what is known locally, while each focus
 * sets up the table again and asks the backend for the friends. Both tasks use a NamePanel inside
 * the screen: it cleans the typed text, and the screen sends the result to the backend behind a
 * loading notice. The answers arrive later in callbacks, which end that notice and then update the
 * panel, the labels or the table. The shown name comes from MPCenter::PlayerName, so the labels
 * must be filled again after a rename.
 */
#include "art/theme.h"
#include "core/zb_main_data.h"
#include "core/zb_util.h"
#include "engine/base/text.h"
#include "menus/menu_system_controller.h"
#include "menus/modes/ui_trophy_leaderboard.h"
#include "menus/social_widgets.h"
#include "platform/platform.h"
#include "services/mp_center.h"
#include "services/zb_analytics.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"
#include "widgets/zb_ui_team.h"

#include <algorithm>
#include <fmt/format.h>

namespace luminars {
namespace {

using ui::Align;
using Friends = std::vector<platform::FriendInfo>;
namespace color = theme::color;

// Counts characters after the cleaning, so the field itself may hold up to 15 more than this.
constexpr int longestUsername = 25;
// Room for what the cleaning takes out again.
constexpr int longestInput = 40;
constexpr float copiedSeconds = 2;

// Cuts after the cleaning and not before, so that dropped characters do not use up the length: if
// 5 of 30 typed characters are removed, the other 25 all stay. Shorter or empty text passes
// through uncut, and the result may be empty.
std::string GetFinalUsername(std::string_view text)
{
    return ToLower(RemoveSpecialCharacters(text).substr(0, longestUsername));
}

// A dialog inside the screen that asks for one name.
class NamePanel : public ui::Element {
public:
    // Builds the panel hidden and leaves btnComplete without an action, which the owning screen
    // attaches. The handles are bound while the tree is built, so the callbacks below can use
    // them.
    NamePanel(std::string title, std::string hint, std::string placeholder, std::string ownLabel, std::string action)
    {
        ui::Edit(*this).Cover().Hidden().Add(
            theme::Popup(std::move(title), theme::Body(std::move(hint)).CenterText(),
                         theme::TextField(std::move(placeholder), longestInput).BIND(input),
                         theme::Body().Plain().CenterText().Tint(color::danger).BIND(txtErrorMessage),
                         theme::Fact(std::move(ownLabel), theme::Body().OneLine().Plain().BIND(txtOwnName)),
                         theme::PrimaryButton(std::move(action)).BIND(btnComplete))
                .BIND(popup));
        // Hides just this panel; the screen around it stays open.
        popup->btnBack->SetOnClick([this] { SetActive(false); });
        // Judges the cleaned text, not the raw one: input made up entirely of characters that the
        // cleaning removes leaves the button off.
        input->onChanged.Add([this](const std::string&) { btnComplete->SetInteractable(!Typed().empty()); });
        // Submitting from the keyboard sends nothing. It puts the cleaned name into the field, so
        // the player sees what the button would send.
        input->onSubmit.Add([this](const std::string&) { input->SetText(Typed()); });
    }

    // Clears what the last use left behind, since the panel is hidden and shown again, not
    // rebuilt. The button is turned off outright, so this does not depend on the clearing raising
    // onChanged.
    void Open()
    {
        ui::FadeIn(*this);
        input->SetText({});
        input->Focus();
        btnComplete->SetInteractable(false);
        ShowError({});
    }

    std::string Typed() const { return GetFinalUsername(input->GetText()); }

    // An empty text hides the label, which is how callers clear an earlier error.
    void ShowError(std::string_view text)
    {
        txtErrorMessage->SetText(text);
        txtErrorMessage->SetActive(!text.empty());
    }

    // Public because the screen attaches the button's action, rewrites the typed text and fills in
    // the player's name.
    Handle<ui::TextField> input;
    Handle<ui::Button> btnComplete;
    Handle<ui::Label> txtOwnName;

private:
    Handle<theme::PopupView> popup;
    Handle<ui::Label> txtErrorMessage;
};

// The friends by their trophies, and the player's own name, which is also the code that others add.
class Menu_Social : public MenuGroup {
public:
    void Build() override;
    void Open() override;
    void Focus() override;
    void PressBackButton() override;

private:
    ui::Piece<ui::Element> Profile();

    void ShowOwnName();
    void SetLeaderboard();
    void OnFriendsLoaded(const Friends& list);
    void OnShareFriendCode();
    void OnAddFriendPopup();
    void OnTryAddingFriend();
    void OnFailed(const std::string& reason);
    void OnSuccess(const std::string& friendUsername);
    void OnChangeName();
    void OnSuccessfullyChangedUsername(const std::string& newName);

    Handle<UITrophyLeaderboard> leaderboard;
    Handle<UIFacebookLoginButtons> btnFacebook;
    Handle<ZBUITeam> team;
    Handle<ui::Button> btnShareCode;
    Handle<ui::Label> txtMyCodeShow, txtMyUsername;
    Handle<ui::Element> noFriends;
    Handle<NamePanel> popupAddFriend, popupUsername;

    // The list as last delivered to this screen, and empty until the first answer. It drives the
    // noFriends hint and the counts in the analytics; the limit check reads ZBBackend::friends
    // instead.
    Friends friends;
    // The pending change of the button's text back to "Copy", kept so that another press can
    // cancel it.
    Job copiedShown;
};

REGISTER_SCREEN(Menu_Social);

// The player's own row is in reach of a click too, but opens nothing.
void OnClickFriendItem(const platform::LeaderboardEntry& entry)
{
    if (entry.playerId != MPCenter::PlayerID)
        Menus().menuSystem->GoToMenu(ScreenType::Menu_PopupQuestion_FriendInfo,
                                     FriendParameters{entry.playerId, entry.displayName});
}

// Layout.

void Menu_Social::Build()
{
    hideTopBar = true;
    Add(theme::Page(
        theme::PageOptions{.title = "Friends", .isUnderTopBar = false},
        ui::Row(Profile().Width(720).AlignSelf(Align::Stretch),
                theme::Panel(
                    ui::Make<UITrophyLeaderboard>("Trophy table").Grow().BIND(leaderboard),
                    ui::Column(
                        theme::IconDisc("group_add", color::info, 140), theme::Heading("Cricket is better with rivals"),
                        theme::Caption("Add a friend by their code to compare trophies and squads.").CenterText())
                        .Gap(theme::smallGap)
                        .CenterItems()
                        .Span({0, 0.3f}, {1, 0.8f})
                        .IgnorePointer()
                        .Hidden()
                        .BIND(noFriends),
                    theme::PrimaryButton("Add friend", "person_add").Name("btnAddFriend").OnClick([this] {
                        OnAddFriendPopup();
                    }))
                    .Grow())));
    Add(ui::Make<NamePanel>("Add a friend", "Ask your friend for the code on their Friends screen.", "Friend code",
                            "Your own code", "Add friend")
            .BIND(popupAddFriend));
    Add(ui::Make<NamePanel>("Change name", "Use letters, digits, dots and underscores. It is also your friend code.",
                            "New name", "Your name now", "Change name")
            .BIND(popupUsername));
    // Attached after both Add calls, because the handles point to nothing until the panels have
    // been made and bound.
    popupAddFriend->btnComplete->SetOnClick([this] { OnTryAddingFriend(); });
    popupUsername->btnComplete->SetOnClick([this] { OnChangeName(); });
}

ui::Piece<ui::Element> Menu_Social::Profile()
{
    // The name is the friend code, which a friend reads from here: both have the whole width, at the longest name.
    return ui::Column(
        theme::Banner(theme::Hue::Blue,
                      ui::Make<ZBUITeam>(ZBUITeam::Look::Column, 170).Justify(Align::Center).Grow().BIND(team),
                      ui::Row(theme::IconDisc("person"), theme::Body().OneLine().Plain().Grow().BIND(txtMyUsername))
                          .Gap(theme::smallGap))
            .Grow(),
        theme::Panel(
            theme::Subheading("Your friend code"),
            theme::Well(theme::Body().OneLine().Plain().Tint(color::gold).BIND(txtMyCodeShow)).Justify(Align::Center),
            ui::Row(theme::SecondaryButton("Copy", "share").Grow().BIND(btnShareCode).OnClick([this] {
                OnShareFriendCode();
            }),
                    theme::SecondaryButton("Change name", "edit").Grow().Name("btnChangeName").OnClick([this] {
                        popupUsername->Open();
                    }))
                .Gap(theme::smallGap))
            .Gap(theme::smallGap),
        ui::Make<UIFacebookLoginButtons>().BIND(btnFacebook));
}

// Behaviour.

void Menu_Social::Open()
{
    MenuGroup::Open();
    btnFacebook->Setup(UIFacebookLoginButtons::ReportSuccess,
                       [](const auto& error) { UIFacebookLoginButtons::ReportFailure(error, true); });
    team->Set(ZBMainData::file->mySquad);
    ShowOwnName();
    // The screen object is kept between visits, so a panel left open last time would still be
    // there without this.
    popupAddFriend->SetActive(false);
    popupUsername->SetActive(false);
}

// Runs on a refresh as well as on a first showing, so it must bear repeating. No failure callback
// is given: without an answer, the earlier list and hint stay as they are.
void Menu_Social::Focus()
{
    MenuGroup::Focus();
    SetLeaderboard();
    ZBBackend::GetFriends(scope.Guard([this](const Friends& list) { OnFriendsLoaded(list); }));
}

// With a panel open, the press closes that panel and goes no further. The next press leaves the
// screen.
void Menu_Social::PressBackButton()
{
    if (!popupAddFriend->IsActive() && !popupUsername->IsActive())
        return MenuGroup::PressBackButton();
    popupAddFriend->SetActive(false);
    popupUsername->SetActive(false);
}

// Call this whenever MPCenter::PlayerName changes, since the labels hold their text and do not
// follow it.
void Menu_Social::ShowOwnName()
{
    for (const auto& label : {txtMyCodeShow, txtMyUsername, popupAddFriend->txtOwnName, popupUsername->txtOwnName})
        label->SetText(MPCenter::PlayerName);
}

void Menu_Social::SetLeaderboard()
{
    leaderboard->Setup("Trophies", true, false, OnClickFriendItem);
}

void Menu_Social::OnFriendsLoaded(const Friends& list)
{
    friends = list;
    noFriends->SetActive(friends.empty());
}

void Menu_Social::OnShareFriendCode()
{
    platform::Get().device.Share(MPCenter::PlayerName);
    btnShareCode->SetText("Copied");
    // Without this, a second press would be cut short by the first timer. With presses at 0 and
    // 1.5 seconds, "Copied" stays until 3.5 seconds and not just until 2.
    copiedShown.Cancel();
    copiedShown = scope.After(copiedSeconds, [this] { btnShareCode->SetText("Copy"); });
}

void Menu_Social::OnAddFriendPopup()
{
    const int limit = ZBServerSettings::GetInt(ZBServerSettings::FRIEND_COUNT_MAX);
    // The check is skipped while the backend has no list yet, and the panel then opens. Reaching
    // the limit is enough to refuse: with a limit of 50, a player with 49 friends may add one and
    // a player with 50 may not.
    if (ZBBackend::friends && Count(*ZBBackend::friends) >= limit) {
        ZBAnalytics::TrackEvent("Social_AddFriend_TooMany", {{"matchCount", ZBMainData::file->userData.matchesPlayed}});
        Menus().Tell("Friends list full",
                     "Max " + Counted(limit, "friends") + ".\nRemove existing friends to add new ones");
        return;
    }
    popupAddFriend->Open();
    ZBAnalytics::TrackEvent("Social_AddFriend_Try", {{"friendCount", Count(friends)}});
}

void Menu_Social::OnTryAddingFriend()
{
    // Removes the reason of the previous attempt, so it is not read as the answer to this one.
    popupAddFriend->ShowError({});
    const std::string friendUsername = popupAddFriend->Typed();
    if (friendUsername.empty())
        return;
    Menus().Loading("Adding friend", "Please wait...");
    ZBBackend::TryAddFriend(friendUsername, scope.Guard([this](const std::string& reason) { OnFailed(reason); }),
                            scope.Guard([this, friendUsername] { OnSuccess(friendUsername); }));
}

// The panel stays open with the typed name, so the player can correct it and try again.
void Menu_Social::OnFailed(const std::string& reason)
{
    Menus().LoadingEnd();
    popupAddFriend->ShowError(reason);
    ZBAnalytics::TrackEvent("Social_AddFriend_Failed", {{"reason", reason}});
}

// The loading notice stays up through a second request, which fetches the list with the new friend
// in it. Both outcomes of that request must call finish, or the notice would never end.
void Menu_Social::OnSuccess(const std::string& friendUsername)
{
    // Counts the list loaded before this friend was added: with 4 friends until now, it reports 4.
    ZBAnalytics::TrackEvent("Social_AddFriend_Succeed", {{"friendCount", Count(friends)}});
    SetLeaderboard();
    const auto finish = [this] {
        Menus().LoadingEnd();
        popupAddFriend->SetActive(false);
    };
    // Copies friendUsername, because the answer can come after OnSuccess has returned, when the
    // reference would no longer be valid.
    const auto offerNickname = [=, this](const Friends& list) {
        finish();
        OnFriendsLoaded(list);
        // The typed name was put in lower case, so the display name must be too: "Sam.K" is found
        // by "sam.k". If no entry matches, the friend is still added and just the tag question is
        // left out.
        const auto added = std::ranges::find(
            list, friendUsername, [](const platform::FriendInfo& info) { return ToLower(info.displayName); });
        if (added != list.end())
            Menus().menuSystem->GoToMenu(ScreenType::Menu_PopupQuestion_FriendAddTag,
                                         FriendParameters{added->playerId, added->displayName});
    };
    ZBBackend::GetFriends(scope.Guard(offerNickname), scope.Guard([finish](const auto&) { finish(); }));
}

// Has no check for an empty name of its own; it relies on the panel keeping its button off while
// the cleaned text is empty.
void Menu_Social::OnChangeName()
{
    const std::string myUsername = popupUsername->Typed();
    // Shows the player the exact name that is being asked for.
    popupUsername->input->SetText(myUsername);
    Menus().Loading("Changing name", "Please wait...");
    ZBBackend::SetUsername(myUsername,
                           scope.Guard([this](const std::string& newName) { OnSuccessfullyChangedUsername(newName); }),
                           scope.Guard([](const platform::BackendError& error) {
                               // The notice goes before the message comes up. The panel is left
                               // open behind it for another try.
                               Menus().LoadingEnd();
                               Menus().Tell("Couldn't change username", "Reason: " + error.message);
                           }));
}

void Menu_Social::OnSuccessfullyChangedUsername(const std::string& newName)
{
    Menus().LoadingEnd();
    Menus().Tell("Username changed", "Your username is now " + newName);
    // Set before SaveFile, so that the flag is part of what is written.
    ZBMainData::file->userData.hasChangedUsername = true;
    ZBMainData::SaveFile();
    ShowOwnName();
    SetLeaderboard();
}

} // namespace
} // namespace luminars
