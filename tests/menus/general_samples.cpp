/*
 * Brings pop-ups and the main hub into chosen states for screen samples, each entry pairing a
 * screen type and a tag with the function that gets there from the hub.
 */
#include "core/zb_main_data.h"
#include "menus/ftue_controller.h"
#include "services/zb_server_settings.h"
#include "support/screen_sample.h"

namespace luminars {
namespace {

using enum ScreenType;
using drive::Robot;

const ScreenSample samples[] = {
    {Menu_PopupQuestion, "purchase", [](Robot&) { Menus().QuestionPurchase({}, {}); }},
    {Menu_PopupQuestion_Player, "loan",
     [](Robot&) {
         const CricketerPtr card = ZBMainData::file->mySquad.cricketersList[0];
         Menus().Question(card->FullName() + "'s loan expired", "Replace " + card->FullName() + " to play", card, {},
                          {}, true);
     }},
    {Menu_PopupLoading, "wait", [](Robot&) { Menus().Loading("Loading..", "Please wait..."); }},
    {Menu_SignInFail, "retrying",
     [](Robot& robot) {
         Menus().GoToSignInFailed("Can't connect to store", {});
         // The screen changes while it stays open, so the sample lets 12 seconds pass to get
         // beyond its opening state.
         robot.Wait(12);
     }},
    {Menu_Popup_News, "old", [](Robot&) { Menus().PopupNews(true); }},
    {Menu_MainHubScreen, "plain", [](Robot&) {}},
    {Menu_MainHubScreen, "tutorial",
     [](Robot&) {
         // The hub is already showing, so the flag and the tutorial step are set first, and the
         // refresh then applies both.
         ZBServerSettings::Override("ftue", "true");
         ZBMainData::file->progressData.tutorialProgress = TutorialProgress::GoToSquadToSwap;
         Menus().menuSystem->RefreshMenu();
     }},
};

} // namespace
} // namespace luminars
