/*
 * Runs a cricket club's errands through the menus: claiming prizes, shopping, training, and
 * playing series, league, event and tournament matches. The helpers at the top read the save and
 * the game's data to decide what to play and with whom, and the ClubManager methods carry that out
 * by tapping named targets through a MenuRobot. Matches are played inside its Choose and
 * TryChoose, so whatever a match depends on, such as approach, has to be set before the tap that
 * starts it. Play then takes the result from the change in the user's counters. Failures are kept
 * in the shared MenuRobot, after which its taps do nothing.
 */
#include "drive/career/club_manager.h"

#include "core/cricketer_criteria.h"
#include "core/zb_data.h"
#include "core/zb_main_data.h"
#include "data/sheet_match.h"
#include "data/sheet_series.h"
#include "meta/zb_series.h"
#include "meta/zb_special_event.h"
#include "services/zb_server_settings.h"
#include "widgets/ui_player_card.h"

#include <algorithm>
#include <fmt/format.h>
#include <map>
#include <optional>

namespace luminars::drive {
namespace {

using enum ScreenType;

// Kept back for contracts and upgrades.
constexpr int cashReserve = 2000;
// Beyond this many, the weakest on the bench are used up in training.
constexpr int benchKept = 30;
constexpr int mostCardsInTraining = 4;
// How many times PlaySeries settles while it waits for the match list to show.
constexpr int unlockPatience = 5;

using save::Progress;
using save::Squad;
using save::User;

std::string Nth(std::string_view target, int index)
{
    return fmt::format("{}[{}]", target, index);
}

// The target of the last card in a list that passes the test, or nothing.
std::string CardIn(std::string_view list, const std::function<bool(const UIPlayerCard&)>& isWanted)
{
    const std::string target = fmt::format("{}/#UIPlayerCard", list);
    const std::vector<ui::Element*> cards = MenuRobot::Find(target);
    // Going backwards, the first hit is the last card. The index counts in the order of Find, so
    // the target it gives holds only while the list on screen stays the same.
    for (int index = Count(cards) - 1; index >= 0; --index) {
        // The cast relies on everything of that name in the list being a UIPlayerCard.
        if (isWanted(static_cast<const UIPlayerCard&>(*cards[index])))
            return Nth(target, index);
    }
    return {};
}

std::string CardOf(std::string_view list, const CricketerPtr& cricketer)
{
    return CardIn(list, [&](const UIPlayerCard& card) { return card.cricketerModified == cricketer; });
}

// Both count from zero: series into ZBData::series, and match into that series' GetMatches().
// PlaySeries uses the same numbers to pick the buttons on screen.
struct SeriesMatch {
    int series = 0;
    int match = 0;
};

// The next match that has not been won, or else all that have stars left to win.
std::vector<SeriesMatch> SeriesMatchesToPlay()
{
    std::vector<SeriesMatch> replays;
    for (int index = 0; index < ZBData::series.Length(); ++index) {
        const ZBSeries& series = ZBData::series[index];
        if (!series.showInGame || !Progress().CanPlaySeriesStars(series))
            continue;
        const auto record = Progress().GetSeriesProgress(series);
        // The first series with an unwon match settles it, and the replays gathered so far are
        // dropped. If series 0 is won but lacks stars in matches 2 and 5, and series 1 has no
        // record yet, the answer is just {1, 0}.
        if (!record || record->GetNextMatch())
            return {{index, record ? record->nextMatchIndex : 0}};
        const auto matches = series.GetMatches();
        for (int match = 0; match < Count(matches); ++match) {
            if (Count(record->GetStars(*matches[match])) < ZBSeries::starsPerMatch)
                replays.push_back({index, match});
        }
    }
    return replays;
}

// The best cricketers who together meet the demands, or nobody.
CricketerList PickSide(const SquadRequirements& demands)
{
    // Eleven and bench make one pool, copied so that picks can be struck out without touching the
    // squad.
    CricketerList free = Squad().cricketersList;
    free.insert(free.end(), Squad().cricketersBenchList.begin(), Squad().cricketersBenchList.end());
    std::erase_if(free, [](const CricketerPtr& card) { return card->IsContractExpired(); });

    const std::vector<CricketerCriteria> criteria = demands.GetCriteria();
    CricketerList side;
    // Pairs compare by the first number, and by the rating only when that is equal. So a card
    // rated 60 that meets two open needs goes before one rated 90 that meets one. Needs are
    // counted against the side as it stands, so each pick can change the worth of the rest.
    const auto worth = [&](const CricketerPtr& card) {
        // Bowling and batting count as needs whatever the criteria say, but only while the side's
        // rating for them is zero.
        int needsMet = (ZBTeam::GetBowlingOvr(side) == 0 && ZBTeam::GetBowlingOvr({card}) > 0) +
                       (ZBTeam::GetBattingOvr(side) == 0 && ZBTeam::GetBattingOvr({card}) > 0);
        for (const CricketerCriteria& criterion : criteria)
            needsMet += !criterion.IsCriteriaMet(side) && criterion.GetMatchingCricketers({card}) > 0;
        return std::pair(needsMet, card->GetOvr());
    };
    while (Count(side) < demands.GetMaxCricketers() && !free.empty()) {
        side.push_back(std::ranges::max(free, {}, worth));
        // Striking out by id also removes other cards with the same id, so no id is picked twice.
        std::erase_if(free, [&](const CricketerPtr& card) { return card->id == side.back()->id; });
    }
    // A pick is never taken back, so the finished side is checked as a whole. Too few cards, an
    // unmet criterion, or no batting or bowling gives nobody.
    const bool isFit = Count(side) == demands.GetMaxCricketers() && demands.IsCriteriaMet(side) &&
                       ZBTeam::GetBattingOvr(side) > 0 && ZBTeam::GetBowlingOvr(side) > 0;
    return isFit ? side : CricketerList();
}

// How a player who is after a star still missing from a match bats: along the ground for fours or to keep wickets,
// in the air for sixes, a run of boundaries or balls to spare. Before the first win, as usual. The stars that are
// missing take turns.
std::optional<float> LoftChanceForStars(const SeriesMatch& next, int turn)
{
    // Keyed by the part of an objective before its semicolon. An objective of another kind gives
    // nothing, which leaves the loft chance to the skill.
    static const std::map<std::string_view, float> chances{
        {"fours", 0.0f}, {"wickets", 0.0f}, {"balls", 0.6f}, {"boundariesInRow", 0.7f}, {"sixes", 0.8f}};

    const ZBSeries& series = ZBData::series[next.series];
    const auto record = Progress().GetSeriesProgress(series);
    const auto matches = series.GetMatches();
    if (!record || !HasIndex(matches, next.match))
        return {};
    const ZBMatchData& match = *matches[next.match];
    // Stars are known by their index in reqStar.
    const std::vector<int> earned = record->GetStars(match);
    std::vector<std::string_view> missing;
    for (int star = 0; star < Count(match.reqStar); ++star) {
        if (std::ranges::find(earned, star) == earned.end())
            missing.push_back(match.reqStar[star]);
    }
    if (earned.empty() || missing.empty())
        return {};
    // With two stars missing, turns 0, 1, 2 and 3 go to the first, the second, the first and the
    // second.
    const std::string_view objective = missing[turn % Count(missing)];
    // Without a semicolon, find gives npos and the whole objective is the key.
    const auto chance = chances.find(objective.substr(0, objective.find(';')));
    return chance == chances.end() ? std::nullopt : std::optional(chance->second);
}

// A side for the event's next match. Nobody if the event is won, or the club lacks the tokens or the cricketers.
CricketerList SideForEvent(const ZBSpecialEvent& event)
{
    const auto record = Progress().specialEventProgressData.FindProgress(event.id);
    // The index runs on through all the tiers, and the loop takes off the matches of each tier
    // that is done. With tiers of 3 and 5 matches, index 4 becomes 1, the second match of the
    // second tier. An index that outlasts the last tier means the event is won.
    int match = record ? record->nextMatchIndex : 0;
    for (const ZBQuickmatchTierSettings& tier : event.format.tiers) {
        if (match >= tier.matchcount) {
            match -= tier.matchcount;
            continue;
        }
        // A copy, so this match's criteria are applied to it alone and not to the shared
        // definition.
        ZBMatchData definition = ZBData::match.Get(tier.matchid);
        if (HasIndex(tier.criteria, match))
            tier.criteria[match].ApplyTo(definition, Squad().GetOvr());
        return User().Has(CurrencyType::EC, tier.energyCost) ? PickSide(definition) : CricketerList();
    }
    return {};
}

} // namespace

// Going home first means the button is looked for on the hub, wherever the last errand left off.
void ClubManager::Open(std::string_view hubButton)
{
    menus.GoHome();
    menus.Choose(hubButton);
}

// The match is over when Choose returns, since Choose settles and settling plays any match that
// starts. The user's counters from before and after then tell whether one was played and won.
bool ClubManager::Play(std::string_view button, Matches& count)
{
    const int before = User().matchesPlayed;
    const int wonBefore = User().matchesWonCount;
    // Cleared so that PlayLeague cannot mistake an earlier match for this one.
    menus.lastMatch.reset();
    menus.Choose(button);
    if (User().matchesPlayed == before)
        menus.Fail(fmt::format("{} did not lead to a match", button));
    const bool isWon = User().matchesWonCount > wonBefore;
    ++count.played;
    count.won += isWon;
    return isWon;
}

// Prizes and purchases.

void ClubManager::CollectGifts()
{
    Open("#btnDailyRewards");
    // Each round takes one prize, trying the premium row first. TryChoose also answers false after
    // a failure, so the loop ends then too.
    while (menus.TryChoose("#premium/\"Claim\"") || menus.TryChoose("#free/\"Claim\""))
        ++tally.dailyRewards;
    menus.GoHome();
    if (Robot::Sees("#attentionInventory")) {
        menus.Choose("#btnInventory");
        menus.Choose("#UIInventoryItem");
    }
}

void ClubManager::CollectPassPrizes()
{
    menus.GoHome();
    if (!menus.TryChoose("#battlepass"))
        return;
    // Quest claims are not counted, only the prizes in the rewards tab.
    while (menus.TryChoose("#screenQuests/#btnClaim")) {
    }
    menus.Choose("#btnTabRewards");
    while (menus.TryChoose("#prizeFree/\"Claim\"") || menus.TryChoose("#prizePremium/\"Claim\""))
        ++tally.passPrizes;
}

void ClubManager::Shop()
{
    // The price is the balance needed before a purchase is tried, with the reserve included for
    // CR. The gold signing asks for 6000 + 2000 = 8000, so 2000 stay behind after paying 6000.
    struct Wish {
        const char* offer;
        CurrencyType currency;
        int price;
    };
    static constexpr Wish wishes[] = {{"#StorePack1", CurrencyType::GD, 60},
                                      {"#store-gold-signing", CurrencyType::CR, 6000 + cashReserve},
                                      {"#store-training-camp", CurrencyType::CR, 1500 + cashReserve}};

    Open("#btnStore");
    const auto buy = [&](const std::string& offer) {
        // An offer that shows a waiting time is skipped. TryChoose alone would tap it, since the
        // offer itself is still found.
        return MenuRobot::Find(offer + "/\"Back in\"").empty() && menus.TryChoose(offer);
    };
    // Tried without a look at the balance, and not counted as a purchase.
    buy("#store-net-session");
    for (const Wish& wish : wishes) {
        // Read again for each wish, since the one before may have spent some. A purchase counts
        // only if the balance moves, as a tap alone does not prove it.
        const int before = User().Get(wish.currency);
        if (before >= wish.price && buy(wish.offer))
            tally.purchases += User().Get(wish.currency) != before;
    }
}

void ClubManager::TendPackSlots()
{
    const ZBPackSlotProgressData& slots = Progress().packSlots;
    if (menus.TryChoose("#slot/\"Open!\"") && menus.TryChoose("#btnOpennow"))
        ++tally.slotPacks;
    // A pack must be waiting and an unlock must be allowed to start. The two taps after the slot
    // are only tried, as either button may be absent.
    if (slots.HasPackQueuedToUnlock() && slots.CanStartUnlockingSlot()) {
        menus.Choose("#slot[0]");
        menus.TryChoose("#btnStartUnlock");
        menus.TryChoose("#infoClose");
    }
}

// The squad.

void ClubManager::MendEleven()
{
    Open("#btnMySquad");
    menus.Choose("#btnRecommendedSquad");
    // The loop walks a copy, because the taps inside may change the squad's own list.
    for (const CricketerPtr& card : CricketerList(Squad().cricketersList)) {
        if (!card->IsContractExpired() || card->loaner)
            continue;
        // The whole balance may be used here, the reserve included.
        if (!User().Has(CurrencyType::CR, card->GetRefillCost()))
            return menus.Fail("the club cannot pay for a contract");
        menus.Choose(CardOf("#squadPlayerList", card));
        menus.Tap("#tabs/\"Contract\"");
        menus.Choose("#btnMaxEnergy");
    }
}

// It trains whoever is furthest behind, since the club's level grows with every upgrade.
void ClubManager::Train()
{
    // This also opens the squad screen, where the taps below look for their targets.
    MendEleven();
    // False sorts before true, so a loaner is trained only if the eleven has nobody else. Among
    // the others the lowest confidence level is taken. The eleven must not be empty, as min needs
    // an element.
    const CricketerPtr pupil = std::ranges::min(Squad().cricketersList, {}, [](const CricketerPtr& card) {
        return std::pair(card->loaner, card->upgradeConfidenceLevel);
    });
    // Details may still be open from a contract renewed in MendEleven.
    menus.TryChoose("#btnCloseDetails");
    menus.Choose(CardOf("#squadPlayerList", pupil));
    menus.Tap("#tabs/\"Confidence\"");

    // A pupil who can already move up needs no cards.
    if (!pupil->CanUpgradeConfidenceLevel()) {
        menus.Choose("#btnXPUpgradeOpen");
        for (int used = 0; used < mostCardsInTraining; ++used) {
            // With 32 on the bench, the first two rounds compare 32 and 31 with 30, so any card
            // may go. The third compares 30, and from then on only XP cards are taken.
            const bool hasSpares = Count(Squad().cricketersBenchList) - used > benchKept;
            const std::string fodder = CardIn("#inventory", [&](const UIPlayerCard& card) {
                return hasSpares || card.reward->rewardType == ZBReward::eRewardType::xp;
            });
            if (!fodder.empty())
                menus.Tap(fodder);
        }
        menus.Choose(MenuRobot::CanTap("#btnXPUpgradeComplete") ? "#btnXPUpgradeComplete" : "#btnCloseXP");
    }
    // Level, cost and balance are read anew for each step, so it buys upgrades until one of them,
    // or the button, gives out.
    while (pupil->CanUpgradeConfidenceLevel() && User().Has(CurrencyType::CR, pupil->GetConfidenceUpgradeCost()) &&
           menus.TryChoose("#btnUpgradeConfidence"))
        ++tally.upgrades;
}

// Matches.

void ClubManager::PlaySeries()
{
    const std::vector<SeriesMatch> open = SeriesMatchesToPlay();
    if (open.empty())
        return;
    // Matches are taken from the list in rotation. With 3 open and 7 played, this is entry 1, and
    // the turn passed on for its stars is 7 / 3 = 2, the number of full rounds so far.
    const SeriesMatch next = open[tally.series.played % Count(open)];
    Open("#btnChallenges/\"Challenges\"");
    // The section may show a match list instead of the series, and this backs out of it.
    while (Robot::Sees("#scrollingMatches") && menus.TryChoose("#btnBack")) {
    }
    // This relies on the buttons standing in the order of ZBData::series.
    menus.Choose(Nth("#seriesButton", next.series));
    // Unlocking takes a moment.
    for (int tries = 0; tries < unlockPatience && !Robot::Sees("#scrollingMatches"); ++tries)
        menus.Settle();
    menus.Choose(Nth("#completionObjects", next.match));
    // Set before Play, since the match runs inside it, and cleared afterwards so that the other
    // modes bat as the skill has it.
    menus.approach.loftChance = LoftChanceForStars(next, tally.series.played / Count(open));
    Play("#selectedMatchDetails/#btnPlay", tally.series);
    menus.approach.loftChance.reset();
    menus.TryChoose("#prize/\"Tap to claim\"");
}

void ClubManager::PlayLeague()
{
    if (!Progress().CanPlaySeasons())
        return;
    if (!Squad().IsFirstXIMatchReady())
        MendEleven();
    Open("#btnSeasons/#btnPlay");
    TendPackSlots();
    // The difficulty popup is answered while Play settles, so the wish and an empty record of the
    // answer must be in place first.
    menus.approach.difficulty = difficulty;
    menus.leagueChoice = {};
    // Read before the match, as its result may change the level.
    const bool asksForDifficulty =
        Progress().trophiesProgress.Level() > ZBServerSettings::GetInt(ZBServerSettings::LEVELS_BEFORE_DIFF2);
    const bool isWon = Play("#trophies/#btnPlay", tally.league);
    // As it was played: the first leagues ask for none, and play their own.
    const auto played = menus.lastMatch;
    // Play cleared lastMatch, so an empty one means that no match was noted. Returning here leaves
    // leagueAt and the next difficulty as they were.
    if (!played || !played->id.starts_with("TrophyMatch"))
        return menus.Fail("the league's play button led to another match");
    // Held between 0 and 2, as it serves as an index into leagueAt.
    const int at = std::clamp(static_cast<int>(played->difficulty), 0, Count(tally.leagueAt) - 1);
    if (const std::optional<int> picked = menus.leagueChoice.picked; picked && *picked != at)
        return menus.Fail(fmt::format("the league played {} when {} was picked", EnumName(played->difficulty),
                                      EnumName(static_cast<ZBMatchData::Difficulty>(*picked))));
    if (asksForDifficulty && !menus.leagueChoice.offeredHard)
        return menus.Fail("the league offered no hard match at its level");
    tally.hardOffers += menus.leagueChoice.offeredHard;
    ++tally.leagueAt[at].played;
    tally.leagueAt[at].won += isWon;
    // From 0, two wins make the difficulty 1 and two more make it 2, the highest. A loss then
    // gives 1 and starts the run from nothing. At 0, a loss only ends the run.
    winsRunning = isWon ? winsRunning + 1 : 0;
    if (!isWon)
        difficulty = std::max(difficulty - 1, 0);
    else if (winsRunning % 2 == 0)
        difficulty = std::min(difficulty + 1, Count(tally.leagueAt) - 1);
    while (menus.TryChoose("#milestoneComplete/#btnClaimReward")) {
    }
    TendPackSlots();
}

void ClubManager::PlayEvent()
{
    if (!Progress().CanPlayEvents())
        return;
    menus.GoHome();
    if (!menus.TryChoose("#btnAllEvents"))
        return menus.Fail("no event is on offer");

    const auto events = Progress().specialEventProgressData.GetCurrentEvents();
    if (std::ranges::none_of(events, &ZBSpecialEvent::IsHappeningNow))
        return menus.Fail("no event is running");
    // It climbs the ladder that it is furthest up, as a player after the top prize would, and else starts the one
    // with the most time left.
    int chosen = -1;
    CricketerList side;
    // The matches climbed are compared first, and the end time only when those are equal. Until
    // something is chosen this holds no real event, hence the test of chosen below.
    std::pair<int, DateTime> best;
    for (int index = 0; index < Count(events); ++index) {
        const ZBSpecialEvent& event = *events[index];
        const auto record = Progress().specialEventProgressData.FindProgress(event.id);
        const std::pair worth(record ? record->nextMatchIndex : 0, event.GetEndTime());
        if ((chosen >= 0 && worth <= best) || !event.IsHappeningNow() || event.IsTournament())
            continue;
        // An event counts only if a side can be sent, so one with less progress may win over one
        // that the club cannot enter.
        if (CricketerList eventSide = SideForEvent(event); !eventSide.empty()) {
            chosen = index;
            best = worth;
            side = std::move(eventSide);
        }
    }
    if (chosen < 0)
        return;
    // The index in events is also taken as the place of its panel on the screen.
    menus.Choose(Nth("#specialEventSpawner/#UIEventTheme", chosen) + "/#btnQuickmatch");
    menus.Choose("#actualTier/#btnPlay");
    const auto anyone = [](const UIPlayerCard& card) { return card.cricketerModified != nullptr; };
    // The side already selected is emptied card by card, so that only the picked cricketers go in.
    // The status is tested because taps do nothing after a failure, and the count might then never
    // reach 0.
    while (menus.GetStatus() && !Robot::Sees("#playerCountText/\"0\""))
        menus.Tap(CardIn("#matchSelectionTeamList", anyone));
    for (const CricketerPtr& cricketer : side)
        menus.Tap(CardOf("#benchList", cricketer));
    Play("#btnFinishSquadSelect", tally.event);
    tally.eventPrizes += menus.TryChoose("#actualTier/#btnClaimReward");
}

// One tournament is enough, since its matches are the longest.
void ClubManager::PlayTournament()
{
    if (!Progress().CanPlaySeasons() || !Progress().finishedTournaments.empty())
        return;
    Open("#btnPlayNow");
    menus.Choose("#Menu_PlayNow/#btnTournaments");
    menus.Choose("#AusIndEng");
    // If no team is asked for, this setup is skipped. The difficulty is the one that the league
    // results have led to.
    if (MenuRobot::IsOn(Menu_TournamentTeamSelect)) {
        menus.Choose("#teamCard");
        menus.Choose("#btnSelectDifficulty");
        menus.Choose(Nth("#Menu_Popup_Difficulty/#buttons", difficulty));
        menus.TryChoose("#btnSelect");
        menus.Choose("#Menu_TournamentTeamSelect/#btnContinue");
    }
    Play("#Menu_Tournament/#btnContinue", tally.tournament);
    while (menus.TryChoose("#btnChampionFinish") || menus.TryChoose("#btnFinish")) {
    }
}

} // namespace luminars::drive
