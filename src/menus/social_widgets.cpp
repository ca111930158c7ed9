/*
 * Holds three small widgets for friends and accounts. The login buttons run linking and unlinking,
 * and pass the answer on to callbacks from Setup; the two static reports can serve as the body of
 * those. The linked state lives in the save, which the buttons read when they are set up. The
 * friends button and the invite list only draw what they are given.
 */
#include "menus/social_widgets.h"

#include "core/zb_main_data.h"
#include "menus/menu_system_controller.h"
#include "services/mp_center.h"
#include "services/zb_facebook_connector.h"
#include "services/zb_server_settings.h"

namespace luminars {
namespace {

// Filled by the constructor only while it is empty, so a list built beside a registered one does
// not replace it.
Handle<UIInviteList> firstInviteList;

// A reference into the loaded save, so assigning to it changes the save in memory. SaveFile has to
// follow for the change to last.
bool& UsesFacebook()
{
    return ZBMainData::file->userData.usesFacebook;
}

} // namespace

UIFacebookLoginButtons::UIFacebookLoginButtons()
{
    ui::Edit(*this).Add(
        theme::SecondaryButton("Link Facebook", "link").BIND(btnFacebookSignIn).OnClick([this] { OnFacebookSignIn(); }),
        theme::SecondaryButton("Unlink Facebook", "link_off").BIND(btnFacebookSignOut).OnClick([this] {
            OnFacebookSignOut();
        }));
}

void UIFacebookLoginButtons::Setup(platform::OnResult<platform::LoginResult> onSuccess, platform::OnError onFailure)
{
    loginSuccess = std::move(onSuccess);
    loginFailure = std::move(onFailure);
    // An account that is linked already keeps the buttons when the server setting is off, as it
    // could not be unlinked otherwise.
    SetActive(ZBServerSettings::GetBool(ZBServerSettings::SOCIAL_FACEBOOK) || UsesFacebook());
    ShowLinked(UsesFacebook());
}

void UIFacebookLoginButtons::ShowLinked(bool isLinked)
{
    btnFacebookSignIn->SetActive(!isLinked);
    btnFacebookSignOut->SetActive(isLinked);
}

void UIFacebookLoginButtons::OnFacebookSignIn()
{
    // This popup is not closed here. The callbacks given to Setup have to do it, as ReportSuccess
    // and ReportFailure do.
    Menus().Loading("Facebook", "Signing in...");
    const auto onSuccess = [this](const platform::LoginResult& result) {
        ShowLinked(true);
        Invoke(loginSuccess, result);
    };
    const auto onFailure = [this](const platform::BackendError& error) { Invoke(loginFailure, error); };
    // Both answers use this element and may come late, so they go through its scope.
    ZBFacebookConnector().SignIn(scope.Guard(onSuccess), scope.Guard(onFailure));
}

void UIFacebookLoginButtons::OnFacebookSignOut()
{
    Menus().Question("Disconnect Facebook",
                     "Would you like to UNLINK Facebook on this account? You won't be able to see your friends and "
                     "recover your account in future.",
                     scope.Guard([this] {
                         UsesFacebook() = false;
                         ZBMainData::SaveFile();
                         ShowLinked(false);
                     }));
}

void UIFacebookLoginButtons::ReportSuccess(const platform::LoginResult&)
{
    // The loading popup is ended before the message opens, so that the two do not overlap.
    Menus().LoadingEnd();
    Menus().Tell("Facebook Login success", "Enjoy social gaming with your friends!");
    ZBMainData::SaveFile();
}

void UIFacebookLoginButtons::ReportFailure(const platform::BackendError& error, bool onlyShowOK)
{
    Menus().LoadingEnd();
    // Both actions are empty, so neither answer starts anything. The caller chooses whether a
    // second button shows.
    Menus().Question("Facebook Login failed", "Issue signing in with Facebook: \n" + error.message, {}, {}, onlyShowOK);
}

UIFriendsButton::UIFriendsButton(ui::Piece<ui::Button> button)
{
    Add(button.Add(theme::Badge().Hidden().BIND(txtFriendCount)));
}

void UIFriendsButton::Setup(int friendsActive)
{
    // Zero hides the badge. The text is still set, unseen.
    txtFriendCount->SetActive(friendsActive > 0);
    txtFriendCount->SetText(std::to_string(friendsActive));
}

UIInviteList::UIInviteList()
{
    ui::Edit(*this).Flow(ui::Flow::Column).Gap(theme::smallGap);
    if (!firstInviteList)
        firstInviteList = this;
}

UIInviteList* UIInviteList::Instance()
{
    return firstInviteList.Get();
}

void UIInviteList::RefreshList(const std::vector<std::string>& invites)
{
    // The column is rebuilt from nothing each time, so an empty list of invites clears it.
    DestroyChildren();
    for (const std::string& id : invites) {
        // The handler keeps its own copy of the id, because the vector belongs to the caller and
        // may be gone by the time of the click.
        ui::Button& button = Add(theme::SecondaryButton().OnClick([id] { MPCenter::AcceptInvite(id); }));
        button.GetLabel()->SetPlainText(id);
    }
}

} // namespace luminars
