/*
 * Keeps the club's cards in two lists, the eleven and the bench, and derives its side, ratings and
 * display name from them. Cards are granted by id, and a copy the club already holds is upgraded
 * instead of listed twice. Most edits by the player end in FinishChange, which sorts the bench,
 * saves and then tells listeners. SortBench is also where rating quests are reported, so a change
 * that bypasses it leaves them behind. GetTeam caches a ZBTeam built from the eleven and replaces
 * it when the list differs.
 */
#include "core/zb_squad.h"

#include "core/master_cricketer_list.h"
#include "core/save_batch.h"
#include "core/zb_main_data.h"
#include "data/sheet_player_card_type.h"
#include "engine/base/log.h"
#include "engine/base/reset.h"
#include "engine/base/text.h"
#include "match/zb_match.h"
#include "services/zb_server_settings.h"

#include <algorithm>
#include <set>

namespace luminars {

namespace {

constexpr const char* noTitle = "...";
constexpr const char* noSubtitle = "....";
constexpr int achievementOverall = 90;
constexpr float leaderboardSuffixRange = 100000;

// Five batters, one keeper and five bowlers make 5 + 1 + 5 = 11.
constexpr int recommendedBatters = 5;
constexpr int recommendedBowlers = 5;
constexpr int recommendedSide = recommendedBatters + 1 + recommendedBowlers;

// Positions between the colons of a leaderboard text, counted from 0. Position 2 is not read here.
enum LeaderboardField { nameField = 0, logoField = 1, overallField = 3 };

const ResetHook resetHook{[] { ZBSquad::OnPlayersChanged.Clear(); }};

using save::Progress;

// The search dereferences each entry, so the lists must hold no null cards. AfterLoad sees to
// that.
CricketerPtr FindById(const CricketerList& cards, int id)
{
    const auto card = std::ranges::find(cards, id, &CricketerModified::id);
    return card == cards.end() ? nullptr : *card;
}

// The place of that very card, else of one that equals it, else -1.
int PlaceOf(const CricketerList& cards, const CricketerPtr& card)
{
    // The pointer is tried first, so that with two equal cards the very one asked for is found.
    // Equality then serves a caller holding a separate copy. A null card skips that second search.
    auto found = std::ranges::find(cards, card);
    if (found == cards.end() && card)
        found = std::ranges::find_if(cards, [&](const CricketerPtr& other) { return *other == *card; });
    return found == cards.end() ? -1 : static_cast<int>(found - cards.begin());
}

void Remove(CricketerList& cards, const CricketerPtr& card)
{
    if (const int place = PlaceOf(cards, card); place >= 0)
        cards.erase(cards.begin() + place);
}

CricketerList Joined(CricketerList first, const CricketerList& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

void MoveFirst(int count, CricketerList& from, CricketerList& to)
{
    // A short list gives what it has: asking for 5 of 3 cards moves 3. The count must not be
    // negative.
    const auto end = from.begin() + std::min(count, Count(from));
    to.insert(to.end(), from.begin(), end);
    from.erase(from.begin(), end);
}

bool IsKeeper(const CricketerPtr& card)
{
    // A card that the roster does not know counts as no keeper.
    const Cricketer* cricketer = card->GetCricketer();
    return cricketer && cricketer->IsKeeper();
}

// The roster must know all the cards.
void SortByRating(CricketerList& cards, int (Cricketer::*rating)() const)
{
    std::ranges::stable_sort(cards, std::greater(),
                             [&](const CricketerPtr& card) { return (card->GetCricketer()->*rating)(); });
}

// The cards that may be recommended, best batter first: one of each person, and none without a contract as long as
// the others make a side.
CricketerList RecommendableCards(CricketerList pool)
{
    // Sorting dereferences the roster entry, so unknown cards have to go before it.
    std::erase_if(pool, [](const CricketerPtr& card) { return !card->GetCricketer(); });
    SortByRating(pool, &Cricketer::GetBattingOvr);

    CricketerList contracted = pool;
    std::erase_if(contracted, [](const CricketerPtr& card) { return card->IsContractExpired(); });
    // With 11 contracted cards and a keeper among them, expired cards are left out. With 10, or
    // with no keeper, the whole pool is used.
    const bool isStrict = Count(contracted) >= recommendedSide && std::ranges::any_of(contracted, IsKeeper);

    CricketerList candidates;
    std::set<std::string> people;
    for (const CricketerPtr& card : isStrict ? contracted : pool) {
        // The list is in batting order, so the first card of a name is that person's best batter:
        // of two rated 80 and 74, the 80 stays.
        if (people.insert(card->FullName()).second)
            candidates.push_back(card);
    }
    return candidates;
}

std::string LeaderboardText(std::string_view data, LeaderboardField field)
{
    const auto fields = Split(data, ':');
    return HasIndex(fields, field) ? fields[field] : "";
}

} // namespace

// The lists are compared by card pointer and order. Swapping two places therefore rebuilds the
// side, while a change inside a card, or of kit or logo, shows only after a refresh.
std::shared_ptr<ZBTeam> ZBSquad::GetTeam(bool refresh) const
{
    // A match may be holding the old view, so it is replaced and not changed.
    if (refresh || !myTeam || myTeam->cricketerModifieds != cricketersList) {
        std::vector<int> players;
        for (const CricketerPtr& card : cricketersList)
            players.push_back(card->id);
        myTeam = ZBTeam::Create(GetTitle(), GetSubtitle(), std::move(players), cricketersList);
        myTeam->kitID = kitID;
        myTeam->logoTexture = logoID;
    }
    return myTeam;
}

int ZBSquad::GetOvr() const
{
    // The refresh picks up upgrades made to cards already in the eleven, which the list comparison
    // cannot notice.
    return GetTeam(true)->GetOvr();
}

int ZBSquad::GetBattingOvr() const
{
    return ZBTeam::GetBattingOvr(cricketersList);
}

int ZBSquad::GetBowlingOvr() const
{
    return ZBTeam::GetBowlingOvr(cricketersList);
}

std::string ZBSquad::GetTitle() const
{
    return GetTitle(title ? &*title : nullptr, usesCityName);
}

std::string ZBSquad::GetTitle(const ZBName* overrideTitle, bool overrideUses) const
{
    return overrideUses ? GetCityName() : GetTeamTitle(overrideTitle);
}

std::string ZBSquad::GetSubtitle() const
{
    return GetTeamSubtitle(subtitle ? &*subtitle : nullptr);
}

std::string ZBSquad::GetCityName() const
{
    return city ? city->id : noTitle;
}

std::string ZBSquad::GetTeamTitle(const ZBName* word)
{
    return word ? word->id : noTitle;
}

std::string ZBSquad::GetTeamSubtitle(const ZBName* word)
{
    return word ? word->id : noSubtitle;
}

void ZBSquad::SetTitle(const ZBName& word)
{
    title = word;
    SetTeamNameString();
}

void ZBSquad::SetSubtitle(const ZBName& word)
{
    subtitle = word;
    // Choosing the subtitle is what marks the name as set; choosing a title or city name does not.
    hasSetTeamName = true;
    SetTeamNameString();
}

void ZBSquad::SetUseCityName(bool useCityName)
{
    usesCityName = useCityName;
    SetTeamNameString();
}

void ZBSquad::SetTeamNameString()
{
    // GetTeam does not compare names, so the cached side is renamed in place. With no side cached
    // there is nothing to do, since the next one is built with the new words.
    if (myTeam) {
        myTeam->name1 = GetTitle();
        myTeam->name2 = GetSubtitle();
    }
}

int ZBSquad::GetSquadSpotsLeft() const
{
    // Negative when the eleven holds more than maxCricketers, as adding a card object ignores the
    // limit.
    return maxCricketers - Count(cricketersList);
}

int ZBSquad::IndexOf(const CricketerPtr& card) const
{
    return PlaceOf(cricketersList, card);
}

bool ZBSquad::IsSamePerson(const CricketerModified& a, const CricketerModified& b)
{
    // Equal ids settle it at once. Names are compared only if the roster knows the first card.
    return a.id == b.id || (a.GetCricketer() && a.FullName() == b.FullName());
}

bool ZBSquad::IsFirstXIMatchReady() const
{
    return std::ranges::none_of(cricketersList, &CricketerModified::IsContractExpired);
}

bool ZBSquad::IsAnyFirstTeamUpgradeable() const
{
    // XP items count only if there is someone in the eleven; the bench check leaves them out.
    return std::ranges::any_of(cricketersList, &CricketerModified::CanUpgradeConfidenceLevel) ||
           (HasCricketers() && CricketerModified::HasXpItems());
}

bool ZBSquad::IsAnyBenchPlayerUpgradeable() const
{
    return std::ranges::any_of(cricketersBenchList, &CricketerModified::CanUpgradeConfidenceLevel);
}

void ZBSquad::AddCricketer(int id, bool onLoan, int loanPeriod)
{
    const SaveBatch oneWrite;
    CricketerPtr card = FindCard(id);
    const bool isNew = !card;
    // Decided before the card is added, because adding it may itself fill the eleven and would
    // then give the wrong answer below.
    const bool joinsBench = isNew && IsSquadFull();
    if (isNew) {
        card = std::make_shared<CricketerModified>(id);
        card->loaner = onLoan;
        card->loansLeft = onLoan ? loanPeriod : 0;
        (joinsBench ? cricketersBenchList : cricketersList).push_back(card);
    } else {
        // A loan of 5 on a loaned card with 3 left makes 8. On an owned card the same loan turns
        // into XP.
        ApplyDupeUpgrade(*card, loanPeriod);
    }

    // A permanent grant turns a loaned copy into an owned one and renews its contract. A loan
    // never takes ownership away from a card already owned.
    if (!onLoan) {
        card->loaner = false;
        card->RenewContract(Cricketer::GetInitialContractLength());
    }
    // Duplicates have their own quest, counted in ApplyDupeUpgrade.
    if (isNew)
        Progress().IncrementQuestProgress(onLoan ? "squad_loanPlayer" : "squad_newPlayer");
    if (joinsBench)
        SortBench();
    FindAndConsolidateDupes();
    OnPlayersChanged.Raise();
}

void ZBSquad::AddCricketer(CricketerPtr card)
{
    // A card not in the eleven is appended. If a loaned copy is there, that copy becomes owned and
    // takes over the contract length; if an owned copy is there, nothing changes. Saving and
    // notifying are left to the caller.
    const CricketerPtr held = FindById(cricketersList, card->id);
    if (!held) {
        cricketersList.push_back(std::move(card));
    } else if (held->loaner) {
        held->loaner = false;
        held->RenewContract(card->contractMatchesLeft);
    }
}

void ZBSquad::ApplyDupeUpgrade(CricketerModified& card, int loanPeriod)
{
    if (card.loaner) {
        // The addition stops at the limit of int instead of overflowing.
        card.loansLeft = SaturatingAdd(card.loansLeft, loanPeriod);
    } else {
        // Worked out once, before either total changes, so both get the same amount. With xpdb at
        // 10, xpdm at 0.5 and 40 points to the next upgrade, it is 10 + 0.5 * 40 = 30.
        const int reward = ToInt(ZBServerSettings::GetFloat("xpdb") +
                                 ZBServerSettings::GetFloat("xpdm") * card.GetNextConfidenceUpgradePoints());
        card.AddXP(reward);
        card.AddConfidencePoints(reward);
    }
    Progress().IncrementQuestProgress("squad_dupeUpgrade");
}

void ZBSquad::FindAndConsolidateDupes()
{
    // The loop runs over a copy because it removes from the bench. FindCard looks in the eleven
    // first, so a copy there survives, else the earliest on the bench: of two cards with id 7, the
    // second is absorbed.
    for (const CricketerPtr& card : CricketerList(cricketersBenchList)) {
        const CricketerPtr first = FindCard(card->id);
        if (first != card) {
            // Removed first: the reward saves, and must not be there to earn again after a restart.
            RemoveFirst(cricketersBenchList, card);
            ApplyDupeUpgrade(*first, card->loansLeft);
        }
    }
}

CricketerPtr ZBSquad::FindCard(int id) const
{
    const CricketerPtr card = FindById(cricketersList, id);
    return card ? card : FindById(cricketersBenchList, id);
}

void ZBSquad::RemoveCricketer(CricketerPtr card)
{
    // Only the eleven is searched. A card not found there is ignored, though the save and the
    // event still follow.
    Remove(cricketersList, card);
    FinishChange();
}

void ZBSquad::PromoteCricketerFromBench(const Cricketer& cricketer)
{
    // The local pointer keeps the card alive between leaving the bench and joining the eleven.
    if (const CricketerPtr card = FindById(cricketersBenchList, cricketer.intID)) {
        Remove(cricketersBenchList, card);
        AddCricketer(card);
    }
    FinishChange();
}

void ZBSquad::RemoveCricketersFromBench(const std::vector<const Cricketer*>& cricketers)
{
    // Matches by id and skips null entries. Neither bench removal raises OnPlayersChanged.
    for (const Cricketer* cricketer : cricketers)
        std::erase_if(cricketersBenchList,
                      [&](const CricketerPtr& card) { return cricketer && card->id == cricketer->intID; });
    SortBench();
}

// The list is taken by value, so a caller can pass the bench itself without it shrinking under the
// loop.
void ZBSquad::RemoveCricketersFromBench(CricketerList cards)
{
    for (const CricketerPtr& card : cards)
        Remove(cricketersBenchList, card);
    SortBench();
}

void ZBSquad::SwapCricketer(const CricketerPtr& a, const CricketerPtr& b)
{
    const int first = IndexOf(a);
    const int second = IndexOf(b);
    // Unless both cards are in the eleven, nothing moves. This neither saves nor raises the event.
    if (first >= 0 && second >= 0)
        std::swap(cricketersList[first], cricketersList[second]);
}

ZBSquad::ResultSwapError ZBSquad::SwapBenchCricketer(CricketerPtr outgoing, CricketerPtr incoming)
{
    // All the checks come before the exchange, so a refused swap leaves both lists as they were.
    const int place = IndexOf(outgoing);
    const int seat = PlaceOf(cricketersBenchList, incoming);
    if (place < 0 || seat < 0)
        return ResultSwapError::UnknownError;

    // The outgoing card does not count, so the only keeper can be replaced only by another keeper.
    const auto isOtherKeeper = [&](const CricketerPtr& card) { return card->id != outgoing->id && IsKeeper(card); };
    if (!IsKeeper(incoming) && std::ranges::none_of(cricketersList, isOtherKeeper))
        return ResultSwapError::MissingKeeper;

    // One tier of a person may replace another tier of the same person. It is refused when that
    // person stands elsewhere in the eleven, which would then hold both.
    const auto isIncomingPerson = [&](const CricketerPtr& card) { return IsSamePerson(*card, *incoming); };
    if (!isIncomingPerson(outgoing) && std::ranges::any_of(cricketersList, isIncomingPerson))
        return ResultSwapError::DuplicatePlayer;

    // The newcomer takes the exact place of the card it replaces, so the batting order holds.
    std::swap(cricketersList[place], cricketersBenchList[seat]);
    Progress().IncrementQuestProgress("squad_benchSwap");
    FinishChange();
    return ResultSwapError::NoError;
}

void ZBSquad::FinishChange()
{
    // Sorted first, so that the save and the listeners both get the final bench order.
    SortBench();
    ZBMainData::SaveFile();
    OnPlayersChanged.Raise();
}

void ZBSquad::SortBench()
{
    const SaveBatch oneWrite;
    std::ranges::stable_sort(cricketersBenchList, std::greater(), [](const CricketerPtr& card) {
        // Owned cards come before loaned ones, then higher overall, then more XP. An owned 60 thus
        // stands ahead of a loaned 85.
        return std::tuple(!card->loaner, card->GetOvr(), card->xp);
    });

    const int overall = GetOvr();
    Progress().SetQuestProgress("squad_ovrBat", GetBattingOvr());
    Progress().SetQuestProgress("squad_ovrBowl", GetBowlingOvr());
    Progress().SetQuestProgress("squad_ovr", overall);
    // Exactly 90 is enough, and the call is repeated at each sort while the squad stays there.
    if (overall >= achievementOverall)
        ZBAchievements::TriggerAchievement(ZBAchievements::Ids().strongSquad);
}

void ZBSquad::ApplyRecommendedSquad()
{
    // The club's lists stay whole until the side is settled, because granting a keeper saves them.
    CricketerList candidates = RecommendableCards(Joined(cricketersList, cricketersBenchList));
    CricketerList side;
    MoveFirst(recommendedBatters, candidates, side);

    // If a keeper is already among the five batters, the sixth place goes to the next best batter.
    // Otherwise it goes to the best batting keeper left, and one is granted only when there is
    // none.
    if (std::ranges::any_of(side, IsKeeper)) {
        MoveFirst(1, candidates, side);
    } else if (const auto keeper = std::ranges::find_if(candidates, IsKeeper); keeper != candidates.end()) {
        side.push_back(*keeper);
        candidates.erase(keeper);
    } else if (const CricketerPtr granted = GrantReplacementKeeper()) {
        side.push_back(granted);
    }

    // Only now may the order change to bowling, as the keeper search above relies on batting
    // order.
    SortByRating(candidates, &Cricketer::GetBowlingOvr);
    // With six chosen this takes 11 - 6 = 5 bowlers. If no keeper could be had, it takes six.
    MoveFirst(recommendedSide - Count(side), candidates, side);

    // The lists are read again here because a granted keeper has joined one of them since the
    // candidates were gathered. Everyone outside the side goes to the bench, including expired and
    // unknown cards.
    cricketersBenchList = Joined(cricketersList, cricketersBenchList);
    std::erase_if(cricketersBenchList, [&](const CricketerPtr& card) { return Contains(side, card); });
    cricketersList = std::move(side);

    Progress().IncrementQuestProgress("squad_applyRecommended");
    SortBench();
    ZBMainData::SaveFile();
}

CricketerPtr ZBSquad::GrantReplacementKeeper()
{
    const Cricketer* keeper = MasterCricketerList::GetCricketer(MasterCricketerList::GetRandomCricketerByCriteria(
        {.cardType = &ZBData::playerCardType.Bronze(), .mustBeKeeper = true}));
    if (!keeper) {
        Log::Warning("The roster has no bronze keeper to give to the squad");
        return nullptr;
    }
    Log::Error("ADD REPLACEMENT KEEPER AS NO KEEPER AVAILABLE: {} ? {}", keeper->FullName(),
               FormatBool(keeper->IsKeeper()));
    AddCricketer(*keeper);
    // Looked up again because the grant may have put the card in either list, or merged it into a
    // copy already held.
    return FindCard(keeper->intID);
}

void ZBSquad::CheckAndRenewContracts()
{
    for (const CricketerPtr& card : cricketersList)
        card->AutoFreeExtendContract();
}

void ZBSquad::MatchComplete(const ZBMatch& match)
{
    for (const Cricketer* cricketer : match.GetMyCricketersUsed()) {
        // A cricketer who played but is not in the eleven now is passed over, even if the card is
        // on the bench.
        if (const CricketerPtr card = FindById(cricketersList, cricketer->intID)) {
            card->MatchComplete(match);
            Progress().SetQuestProgress("squad_playerMatches", card->stats.matches);
        }
    }
}

std::string ZBSquad::GetFullNameLeaderboardData() const
{
    // A Random::Value() of 0.25 puts 25000 after the colon.
    return fmt::format("{}:{}", GetTeam(true)->GetName(), ToInt(Random::Value() * leaderboardSuffixRange));
}

std::string ZBSquad::GetNameFromLeaderboardData(std::string_view data)
{
    return LeaderboardText(data, nameField);
}

std::string ZBSquad::GetLogoFromLeaderboardData(std::string_view data)
{
    return LeaderboardText(data, logoField);
}

int ZBSquad::GetOvrFromLeaderboardData(std::string_view data)
{
    // "a:b:c:87" gives 87. A missing field or one that is no number gives 0.
    return ParseInt(LeaderboardText(data, overallField)).value_or(0);
}

void ZBSquad::AfterLoad()
{
    // The lookups, sorts and rating checks here dereference the cards without testing for null.
    std::erase(cricketersList, nullptr);
    std::erase(cricketersBenchList, nullptr);
}

} // namespace luminars
