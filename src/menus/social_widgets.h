#pragma once

#include "art/theme.h"
#include "platform/backend.h"

namespace luminars {

// Links the account with the social network, or unlinks it. It shows whichever button applies.
class UIFacebookLoginButtons : public ui::Element {
public:
    UIFacebookLoginButtons();

    // Also hides the buttons, unless the network is on offer or the account is linked already.
    void Setup(platform::OnResult<platform::LoginResult> onSuccess, platform::OnError onFailure);

    // The usual answers: each closes the loading popup and tells the player.
    static void ReportSuccess(const platform::LoginResult& result);
    static void ReportFailure(const platform::BackendError& error, bool onlyShowOK);

private:
    void OnFacebookSignIn();
    void OnFacebookSignOut();
    void ShowLinked(bool isLinked);

    Handle<ui::Button> btnFacebookSignIn, btnFacebookSignOut;
    platform::OnResult<platform::LoginResult> loginSuccess;
    platform::OnError loginFailure;
};

// The hub's way to the friends, with a badge for those who are playing.
class UIFriendsButton : public ui::Element {
public:
    explicit UIFriendsButton(ui::Piece<ui::Button> button);

    void Setup(int friendsActive);

private:
    Handle<ui::Label> txtFriendCount;
};

// Invitations to turn-based matches, as a column of buttons. There is no such play, so nothing fills it.
class UIInviteList : public ui::Element {
public:
    UIInviteList();

    // The first of them that is still there, or null.
    static UIInviteList* Instance();

    void RefreshList(const std::vector<std::string>& invites);
};

} // namespace luminars
