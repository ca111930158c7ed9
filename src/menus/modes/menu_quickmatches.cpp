/*
 * Runs the screen of a special event: its tiers of matches, score, rank, leaderboard and token
 * shop. Open settles which event is shown, and Refresh loads everything that hangs on it, above
 * all progress, which most other methods read and must not be null. A match goes from OnStartMatch
 * through squad selection to OnSquadSelected, where the tokens are spent. When it has been played,
 * Open receives it and DoAfterMatchThings scores it and submits the result. Work that must wait
 * until this screen is on top again is left to Update, and replies from the backend come back
 * through guards.
 */
#include "menus/modes/menu_quickmatches.h"
#include "art/ground/celebrations.h"
#include "core/zb_main_data.h"
#include "data/sheet_match.h"
#include "data/sheet_star_requirements.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "match/download_match_data.h"
#include "match/zb_match.h"
#include "menus/menu_system_controller.h"
#include "menus/modes/event_theming.h"
#include "menus/modes/ui_event_tokens.h"
#include "menus/modes/ui_quickmatch_tier.h"
#include "menus/modes/ui_trophy_leaderboard.h"
#include "menus/simulated_rival.h"
#include "menus/squad/ui_battlepass_button.h"
#include "menus/squad/ui_event_currency_purchase_panel.h"
#include "meta/find_pointer.h"
#include "meta/zb_battlepass_data.h"
#include "meta/zb_special_event.h"
#include "services/mp_center.h"
#include "services/zb_analytics.h"
#include "services/zb_backend.h"
#include "services/zb_server_settings.h"
#include "widgets/ui_currency_button.h"
#include "widgets/ui_tab_group.h"
#include "widgets/ui_timer_label.h"
#include "widgets/zb_menu_audio.h"

#include <algorithm>

namespace luminars {
namespace {

using ui::Align;
namespace color = theme::color;

// How long the loading notice stays after a win before the celebration is released.
constexpr float scoringSeconds = 1.5f;
constexpr float slideDistance = 120;
constexpr float sideWidth = 536;
// The last match row that prices an event's match.
constexpr int lastPricedMatch = 27;

using save::Progress;

// Returns a reference into the saved progress, so a change made through it is a change to the save
// data.
ZBSpecialEventProgressData& Events()
{
    return Progress().specialEventProgressData;
}

// The event of the match just played. It may have ended since, and the carousel may have selected another.
SpecialEventPtr LastEvent()
{
    return FindPointer(Events().downloadedData,
                       [](const ZBSpecialEvent& evt) { return evt.id == Events().lastEventId; });
}

} // namespace

REGISTER_SCREEN(Menu_Quickmatches);
REGISTER_SCREEN(Menu_Slogfest);

// Indices above the cap share its row: 40 is looked up as 27, while 5 stays 5.
const ZBMatchData* Menu_Quickmatches::GetMatch(int rawMatchIndex)
{
    return Menu_Slogfest::GetMatch(std::min(rawMatchIndex, lastPricedMatch));
}

const ZBMatchData* Menu_Slogfest::GetMatch(int rawMatchIndex)
{
    // The number is padded to two digits, so 5 gives Quickmatch_05 and 12 gives Quickmatch_12.
    return ZBData::match.Find(fmt::format("Quickmatch_{:02}", rawMatchIndex));
}

// Layout.

void Menu_Quickmatches::Build()
{
    distanceOfTravel = 240;
    auto corner = ui::Row(theme::Pill("Event over", color::danger).Hidden().BIND(eventOver),
                          ui::Make<UITimerLabel>(UITimerLabel::Look::Chip, "Ends in").BIND(timer),
                          ui::Make<UIEventTokens>([this] { OpenShop(); }).BIND(tokens))
                      .Gap(theme::smallGap)
                      .AlignItems(Align::Center);
    Add(ui::Picture().Fit(ui::Fit::Cover).Tint(color::outline).Cover().BIND(theming.logoBg));
    Add(theme::Page(theme::PageOptions{.corner = std::move(corner)},
                    ui::Row(Summary(), ui::Make<UITabGroup>().Grow().BIND(tabGroup)))
            .BIND(page));
    Add(ui::Make<art::ConfettiCannon>().Cover().BIND(animMatchWon));
    // The scenery is darkest behind the title.
    theming.logoBg->gradient = color::text;
    // The page must be built by now, because that is what fills these handles. The title has to be
    // set before the next line copies it into the list.
    theming.txtTitle = page->txtTitle;
    theming.textColor1 = {theming.txtTitle, theming.txtHowToPlay};
    theming.textColor2 = {theming.txtSubtitle, txtLeaderboardRanking, txtScore};

    // The pages are built here, so handles such as actualTier and leaderboard are unset before
    // this point.
    tabMatch = tabGroup->AddTab("Matches", MatchPage(), "sports_cricket");
    tabLeaderboard = tabGroup->AddTab(
        "Leaderboard",
        Surface(theming.backgrounds2).Add(ui::Make<UITrophyLeaderboard>("Top clubs").Grow().BIND(leaderboard)),
        "leaderboard");
    tabShop = tabGroup->AddTab(
        "Token shop",
        Surface(theming.backgrounds2).Add(ui::Make<UIEventCurrencyPurchasePanel>().Grow().BIND(purchasePanel)),
        "storefront");
    tabLeaderboard->onLoad = [this] { OnLeaderboardTabOpened(); };
    tabShop->onLoad = [this] { OnShopLoaded(); };
    // Only the token's picture is wanted beside the hint. The amount is a filler, and its text is
    // hidden.
    currencyHowTo->Set(CurrencyType::EC, 0);
    currencyHowTo->text->SetActive(false);
}

// Each panel is also entered in the list passed in, which is how the event's theming gets hold of
// it.
ui::Piece<ui::Element> Menu_Quickmatches::Surface(std::vector<Handle<ui::Element>>& group)
{
    return theme::Panel().Padding(theme::gap).Gap(theme::smallGap).Bind(group, "surface");
}

ui::Piece<ui::Element> Menu_Quickmatches::Summary()
{
    // Makes one captioned row for a value. Rank and score share it, and both rows join the same
    // theming list.
    const auto figure = [this](const char* caption, ui::Child value) {
        return ui::Row(theme::Subheading(caption).TextSize(36).Grow(), value)
            .Box({.radius = theme::radius})
            .Padding({20, 0})
            .Gap(8)
            .Height(84)
            .BIND(theming.backgrounds3);
    };
    // The number and the dash lie on top of each other, and SetRank shows one of them at a time.
    auto rank = ui::Stack(ui::Row(theme::Heading().BIND(txtLeaderboardRanking)).BIND(rankingShown),
                          theme::Heading("-").BIND(rankingNotRanked));
    return ui::Column(
               Surface(theming.backgrounds2)
                   .Add(ui::Row(ui::Picture().Size(200).BIND(theming.logo),
                                ui::Column(figure("Rank", std::move(rank)),
                                           figure("Score", theme::Heading().BIND(txtScore)).BIND(scoreParent))
                                    .Gap(theme::smallGap)
                                    .Justify(Align::Center)
                                    .Grow())
                            .MinHeight(200),
                        theme::Subheading().Plain().BIND(theming.txtSubtitle),
                        ui::ScrollDown(
                            ui::Column(
                                theme::Caption().Plain().BIND(theming.txtHowToPlay),
                                ui::Row(theme::IconDisc("star", color::gold, 44),
                                        theme::Caption().Tint(color::text).Grow().BIND(theming.txtHowToShort))
                                    .Gap(theme::smallGap),
                                ui::Row(ui::Make<UICurrencyButton>(UICurrencyButton::Look::Bare).BIND(currencyHowTo),
                                        theme::Caption("Each match costs tokens").Tint(color::text).Grow())
                                    .Gap(theme::smallGap))
                                .Gap(8))
                            .Grow())
                   .Gap(8)
                   .Grow(),
               ui::Make<UIBattlepassButton>().Height(120).MinHeight(120).BIND(btnBattlepass))
        .Gap(16)
        .Width(sideWidth)
        .MinWidth(sideWidth)
        .AlignSelf(Align::Stretch);
}

ui::Piece<ui::Element> Menu_Quickmatches::MatchPage()
{
    // An arrow keeps its room while it is hidden.
    const auto arrow = [this](std::string_view icon, int change, Handle<ui::Button>& button, const char* buttonName) {
        // The tier is worked out at the click from shownTier, so the step is from the tier on
        // screen then. A step past either end is refused by LoadCurrentTier.
        return ui::Column(theme::IconButton(icon).Size(theme::tapSize).Bind(button, buttonName).OnClick([this, change] {
                   LoadCurrentTier(shownTier + change);
               }))
            .Justify(Align::Center)
            .Width(theme::tapSize)
            .MinWidth(theme::tapSize)
            .AlignSelf(Align::Stretch);
    };
    return Surface(theming.backgrounds)
        .Flow(ui::Flow::Row)
        .Padding({theme::smallGap, theme::gap})
        .Add(arrow("chevron_left", -1, btnPrev, "btnPrev"), ui::Make<UIQuickmatchTier>().Grow().BIND(actualTier),
             arrow("chevron_right", 1, btnNext, "btnNext"));
}

// Showing the event.

void Menu_Quickmatches::Open()
{
    // A match is scored once, however often back returns here.
    const MatchPtr lastPlayedMatch = std::exchange(parameters.match, nullptr);
    // OnStartMatch sets the genre for the match, and coming back here ends it.
    ZBMatchTracker::ClearCurrentGenre();
    // Coming back without new parameters keeps the event and the open tab.
    if (hasNewParameters || !currentEvent) {
        currentEvent = parameters.evt;
        if (!currentEvent) {
            Menus().DownloadSpecialEventData();
            // After a match the event is found by its recorded id, otherwise the selected one is
            // taken. Either way the result may be null.
            currentEvent = lastPlayedMatch ? LastEvent() : Events().GetCurrentEvent();
        }
        tabGroup->Setup();
        tabGroup->SwitchTab(*tabMatch);
    }
    // Without an event the page is hidden, and Update goes back once this screen is the current
    // one.
    page->SetActive(currentEvent != nullptr);
    if (currentEvent) {
        // Refresh has to run first, since it sets the progress that scoring writes to.
        Refresh();
        if (lastPlayedMatch)
            DoAfterMatchThings(*lastPlayedMatch);
        OnLeaderboardTabOpened();
    }
    MenuGroup::Open();
    ShowBattlepass();
    // A restart that leads straight here has not loaded the seasons yet.
    if (!Progress().GetCurrentBattlepass())
        Progress().battlepass.DownloadBattlepassData(whileEnabled.Guard([this] { ShowBattlepass(); }));
}

// Season XP can come while the screen is open, as from the pack of a series prize that opens over it. The season has
// taken it by the next step.
void Menu_Quickmatches::OnEnable()
{
    MenuGroup::OnEnable();
    ZBUserData::OnValueChanged.Subscribe(whileEnabled, [this](CurrencyType currency, int, int) {
        if (currency == CurrencyType::QuestXP)
            scope.OnNextStep([this] {
                // Asked again because the screen may have closed between the event and this step.
                if (IsOpen())
                    ShowBattlepass();
            });
    });
    // So can the end of the season and the start of the next.
    ZBBattlepassData::OnChanged.Subscribe(whileEnabled, [this] {
        if (IsOpen())
            ShowBattlepass();
    });
}

void Menu_Quickmatches::ShowBattlepass()
{
    // Switched on before Set and then matched to the inner button, so a hidden state from an
    // earlier call doesn't carry over.
    btnBattlepass->SetActive(true);
    btnBattlepass->Set(Progress().GetCurrentBattlepass(), {}, false);
    btnBattlepass->SetActive(btnBattlepass->button->IsActive());
}

void Menu_Quickmatches::Focus()
{
    MenuGroup::Focus();
    if (!currentEvent)
        return;
    // Once the player has moved past the first match of the event, a return brings the matches to
    // the front. Before that the open tab is left alone.
    if (progress->nextMatchIndex > 0)
        tabGroup->SwitchTab(*tabMatch);
    LoadLeaderboardData();
}

// Both wait until the prizes of a match, which open over this screen, have gone.
void Menu_Quickmatches::Update()
{
    MenuGroup::Update();
    // The other clubs' scores move with the clock, so the rank is asked for again as an open leaderboard asks.
    if (currentEvent && IsOpen() && rankAsking.IsDue())
        LoadLeaderboardData();
    // From here on the screen must be the top one, not merely open.
    if (!IsCurrent())
        return;
    // Clearing the flag as it is read makes one win celebrate once.
    if (!currentEvent)
        Menus().GoBack();
    else if (std::exchange(isWinToCelebrate, false))
        PlayMatchWon();
}

// Can be called again at any time: it also runs when the countdown ends, after a purchase, and
// when a match is tapped in an event that is over.
void Menu_Quickmatches::Refresh()
{
    Events().SelectEvent(*currentEvent);
    progress = Progress().StartLoadQuickmatchData(currentEvent->id);
    // The old countdown is dropped at once, and a new one starts only when the server's time
    // arrives.
    timer->Reset();
    eventOver->SetActive(currentEvent->HasEnded());
    ZBBackend::GetServerTime(scope.Guard([this](DateTime serverTime) { StartCountdown(serverTime); }));
    tokens->Set(currentEvent.get());
    currencyHowTo->SetEventCurrencySprite(currentEvent.get());
    theming.Load(*currentEvent);
    ShowCurrentTier();
    // The recorded rank and score fill the screen straight away, and the leaderboard's reply
    // replaces them later.
    SetRank(progress->lastRankRecorded);
    SetScore(progress->score);
    LoadLeaderboardData();
}

// The time left is measured on the server's clock and added to the device's. If the event ends at
// 18:00, the server says 17:50 and the device 12:03, the label runs out at 12:13. An event that is
// over gets no countdown, so the Refresh at expiry doesn't set off another.
void Menu_Quickmatches::StartCountdown(DateTime serverTime)
{
    // The label runs on the device's clock, and the event on the server's.
    if (currentEvent && !currentEvent->HasEnded())
        timer->SetTimeExpire(Clock::UtcNow() + (currentEvent->GetEndTime() - serverTime), [this] { Refresh(); });
}

void Menu_Quickmatches::ShowCurrentTier()
{
    LoadCurrentTier(ZBSpecialEventProgressData::GetCurrentTier(*progress, *currentEvent));
}

// Shows any tier, reached or not. An index outside the list is ignored, and the tier on screen
// stays.
void Menu_Quickmatches::LoadCurrentTier(int tier)
{
    const ZBQuickmatchFormat& format = currentEvent->format;
    if (!HasIndex(format.tiers, tier))
        return;
    const ZBQuickmatchTierSettings& settings = format.tiers[tier];
    // The second argument is the next match counted from the start of this tier. With three
    // matches in each tier and a next index of 4, tier 1 gets 4 - 3 = 1, its second match. Tier 2
    // gets -2, as it hasn't been reached, and tier 0 gets 4, beyond its last match.
    actualTier->Setup(
        tier, progress->nextMatchIndex - format.MatchCountThrough(tier - 1), progress->nextMatchIndex,
        {currentEvent, settings.matchcount, settings.rewardPack, settings.energyCost},
        [this](int tierIndex, int matchIndex, int rawIndex) { OnStartMatch(tierIndex, matchIndex, rawIndex); },
        [this] { ShowCurrentTier(); });
    // shownTier still holds the old tier here, so it may only be updated afterwards. A higher tier
    // comes in from one side, and a lower one, or the same one again, from the other.
    ui::SlideIn(*actualTier, {shownTier < tier ? slideDistance : -slideDistance, 0});
    ui::FadeIn(*actualTier);
    shownTier = tier;
    // The arrows vanish at the first and last tier, so a format with a single tier shows neither.
    btnPrev->SetActive(shownTier > 0);
    btnNext->SetActive(shownTier < Count(format.tiers) - 1);
}

// Playing.

void Menu_Quickmatches::OnStartMatch(int tierIndex, int matchIndex, int rawMatchIndex)
{
    // The screen may have stood open past the end. Refresh brings up the notice that the event is
    // over, and the player is told before anything is spent.
    if (currentEvent->HasEnded()) {
        Refresh();
        return TellEventIsOver();
    }
    // The index isn't checked here. It comes back from the tier widget, which was given one that
    // LoadCurrentTier had checked.
    const ZBQuickmatchTierSettings& settings = currentEvent->format.tiers[tierIndex];
    const ZBMatchData* row = ZBData::match.Find(settings.matchid);
    if (!row) {
        Log::Error("The event {} names the unknown match {}", currentEvent->id, settings.matchid);
        return Menus().Tell("Match unavailable", "This match can't be played right now.");
    }
    // This only checks the balance. The tokens are spent in OnSquadSelected, so backing out of the
    // squad selection costs nothing.
    if (!ZBMainData::file->userData.Has(CurrencyType::EC, settings.energyCost))
        return Menus().Question("Not enough Tokens!", "Wait for Tokens to refill, or get more.",
                                scope.Guard([this] { OpenShop(); }));

    Log::Info("Start match : {}/{}", tierIndex, matchIndex);
    ZBMatchTracker::SetCurrentGenre(ZBMatchTracker::ZBMatchGenre::Quickmatches);
    ZBMatchTracker::currentMatchTrackerData.matchIndex = rawMatchIndex;

    // The row belongs to the sheet and is shared, so the event's own settings are written to a
    // copy.
    const MatchDataPtr matchData = DownloadMatchData::MakeCopyOfMatchData(*row);
    matchData->costEnergy = settings.energyCost;
    matchData->matchType = currentEvent->format.matchType;
    matchData->balls = settings.balls;
    // Rolled anew at each start, so the target is fixed before the squad is picked.
    matchData->target = settings.RollTarget();
    matchData->opponentMinUpgrades = settings.opponentMinUpgrades;
    matchData->opponentMaxUpgrades = settings.opponentMaxUpgrades;
    // A tier may list fewer criteria than it has matches, and a match without one keeps the
    // settings above. The squad's present rating goes into the criteria.
    if (HasIndex(settings.criteria, matchIndex))
        settings.criteria[matchIndex].ApplyTo(*matchData, ZBMainData::file->mySquad.GetOvr());

    // The callback gets the match data back from the squad screen together with the chosen
    // cricketers.
    Menus().GoToSquadSelect(matchData, scope.Guard([this](MatchDataPtr picked, std::vector<CricketerPtr> cricketers) {
        OnSquadSelected(std::move(picked), std::move(cricketers));
    }),
                            currentEvent);
    // Sent when the squad screen is asked for, so it counts attempts and not matches that were
    // paid for.
    ZBAnalytics::TrackEvent("QuickmatchMatchStart", {{"tier", shownTier},
                                                     {"matchIndex", matchIndex},
                                                     {"rawMatchIndex", rawMatchIndex},
                                                     {"quickmatchEventId", currentEvent->id}});
}

void Menu_Quickmatches::OnSquadSelected(MatchDataPtr matchData, std::vector<CricketerPtr> cricketers)
{
    // Checked a second time, since the event can end while the player is choosing. The squad
    // screen is closed before the message appears.
    if (currentEvent->HasEnded()) {
        Menus().GoBack();
        return TellEventIsOver();
    }
    // The rival is rolled around the player's present trophy points, by the rules of the tier
    // shown on this screen.
    const int trophies = currentEvent->format.tiers[shownTier].RollOpponentTrophies(Progress().trophiesProgress.points);
    const ZBMatchParticipant opponent = MakeSimulatedRival(*matchData, trophies);

    Menus().Loading("", "");
    // The lambda copies the match, the squad and the rival, because the reply can come after this
    // method has returned. Both replies must end the loading notice. The first goes on to the
    // match, and the second only leaves the squad screen.
    ZBBackend::SpendEnergyOnMatch(matchData->costEnergy, scope.Guard([=] {
        Menus().LoadingEnd();
        Menus().FinishSquadSelect(matchData, cricketers, opponent);
    }),
                                  scope.Guard([] {
                                      Menus().LoadingEnd();
                                      Menus().GoBack();
                                  }));
}

void Menu_Quickmatches::TellEventIsOver()
{
    Menus().Tell("Event over", "This event has ended. No tokens were spent.");
}

void Menu_Quickmatches::DoAfterMatchThings(const ZBMatch& match)
{
    // Only a win changes the score or reaches the leaderboard. After a loss the known score is
    // shown again and saved.
    if (match.DidPlayerWinMatch()) {
        const auto* objective = ZBData::starRequirements.Find(currentEvent->leaderboard);
        if (objective) {
            const int points = match.GetCompletion(*objective, currentEvent->leaderboardFilter);
            // In a cumulative event 30 points on top of 120 make 150. Otherwise the base is 0 and
            // the 30 stand alone. The sum stops at the limit of the type and doesn't wrap round.
            progress->score = SaturatingAdd(points, currentEvent->leaderboardCumulative ? progress->score : 0);
            // The rank is asked for only once the score has been accepted, as an earlier answer
            // could still hold the old place.
            ZBBackend::SubmitLeaderboardStat(LeaderboardName(), progress->score, scope.Guard([this] {
                SetScore(progress->score);
                LoadLeaderboardData();
            }));
        } else {
            Log::Error("The event {} is scored by the unknown objective {}", currentEvent->id,
                       currentEvent->leaderboard);
        }
        Menus().Loading("Loading..", "Please wait...");
        Menus().DelayBlock(scoringSeconds, scope.Guard([this] {
            Menus().LoadingEnd();
            // Only a flag is set, because a prize may be lying over this screen. Update plays the
            // celebration when the screen is on top.
            isWinToCelebrate = true;
        }));
    }
    SetScore(progress->score);
    // Saves without waiting for the backend, so the new score is kept even if the submission
    // fails.
    ZBMainData::SaveFile();
}

void Menu_Quickmatches::PlayMatchWon()
{
    animMatchWon->Fire();
    ui::Punch(*scoreParent);
    ZBMenuAudio::UpgradeSuccess();
}

// The leaderboard and the shop.

std::string Menu_Quickmatches::LeaderboardName() const
{
    // Submitting, ranking and the leaderboard tab all take the name from here, so they agree on
    // the board. For an event with the id x7 it is event_tier_x7, and with sharding on and a
    // stored league of 3 it is event_tier_x7_3. The league is read from the event's progress, not
    // from the present trophies.
    const std::string board = "event_tier_" + currentEvent->id;
    const bool isSharded = ZBServerSettings::GetBool(ZBServerSettings::EVENT_LEADERBOARD_SHARDED);
    return isSharded ? fmt::format("{}_{}", board, progress->trophyLeagueWhenStarted) : board;
}

void Menu_Quickmatches::LoadLeaderboardData()
{
    const auto onLoaded = [this](const platform::Leaderboard& entries) {
        const auto own = std::ranges::find(entries, MPCenter::PlayerID, &platform::LeaderboardEntry::playerId);
        // A player who isn't among the entries keeps the rank and score already shown.
        if (own == entries.end())
            return;
        // Positions count from zero, so the club at position 0 is ranked 1.
        progress->lastRankRecorded = own->position + 1;
        ZBMainData::SaveFile();
        SetRank(progress->lastRankRecorded);
        SetScore(own->statValue);
    };
    // A request still under way is dropped, so that a late reply can't overwrite a newer one.
    // Asked then restarts the wait that Update checks with IsDue.
    rankRequest.Clear();
    rankAsking.Asked();
    ZBBackend::RequestLeaderboardAroundPlayer(rankRequest.Guard(onLoaded), LeaderboardName());
}

void Menu_Quickmatches::OnLeaderboardTabOpened()
{
    leaderboard->Setup(LeaderboardName(), false, false);
}

void Menu_Quickmatches::SetRank(int rank)
{
    // A negative rank means that none is recorded, and the dash is shown.
    rankingShown->SetActive(rank >= 0);
    rankingNotRanked->SetActive(rank < 0);
    txtLeaderboardRanking->SetText(std::to_string(rank));
}

void Menu_Quickmatches::SetScore(int score)
{
    // A negative score hides the whole row, while zero counts as a score and is shown.
    scoreParent->SetActive(score >= 0);
    txtScore->SetText(std::to_string(score));
}

void Menu_Quickmatches::OpenShop()
{
    // Reached from the token counter and from the offer made when tokens run short. The tab's own
    // onLoad fetches the goods.
    tabGroup->SwitchTab(*tabShop);
}

void Menu_Quickmatches::OnShopLoaded()
{
    ZBBackend::GetStoreItems(ZBBackend::StoreEvent, whileEnabled.Guard([this](const StorePackData& store) {
        // A purchase runs the full Refresh, which updates the token counter and also returns to
        // the player's current tier.
        purchasePanel->Setup(store, [this](const StoreItemData&) { Refresh(); });
    }));
}

} // namespace luminars
