/*
 * Shows a leaderboard for one statistic and keeps it fresh while it is on screen. Setup stores
 * what to ask for, sends the first request and starts a step that asks again whenever the wait is
 * over. An answer sets one row for each entry, and a row then asks for the club's current name and
 * logo on its own. If the player is not on the board, a second request finds their entry, which
 * takes over the last row. The spinner and the note depend on whether there are rows, so the rows
 * have to be updated before either is shown.
 */
#include "menus/modes/ui_trophy_leaderboard.h"

#include "art/figure/zb_logo_creator.h"
#include "core/zb_squad.h"
#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "meta/zb_trophies_progress_data.h"
#include "services/mp_center.h"
#include "services/zb_backend.h"

#include <algorithm>
#include <optional>

namespace luminars {
namespace {

using platform::Leaderboard;
using platform::LeaderboardEntry;
namespace color = theme::color;

// Handed to the rows as ovrStat, which decides both the statistic they look up and whether the
// league is shown.
constexpr std::string_view squadOverallStat = "SquadOverall";
constexpr std::string_view trophiesStat = "Trophies";
constexpr float rowHeight = 51;
constexpr float rowRadius = 14;

bool IsMine(const LeaderboardEntry& entry)
{
    return entry.playerId == MPCenter::PlayerID;
}

// Hidden at first. Set turns it on for the leader's row or the player's own, and a row can have
// both.
ui::Piece<ui::Element> Highlight(Color tint)
{
    return ui::Box({.color = tint.WithAlpha(0.26f),
                    .gradient = tint.WithAlpha(0.04f),
                    .isGradientAcross = true,
                    .radius = rowRadius,
                    .outline = tint.WithAlpha(0.8f),
                    .outlineWidth = 3})
        .Cover()
        .Hidden();
}

} // namespace

UITrophyLeaderboardItem::UITrophyLeaderboardItem()
{
    // Caption and value form one hidden unit, so switching the wrapper shows or hides them
    // together.
    const auto smallFact = [](const char* caption, ui::Piece<ui::Label> value) {
        return ui::Row(theme::Caption(caption).OneLine(), value.Tint(color::good)).Gap(8).Hidden();
    };
    showsFeedback = false;
    ui::Edit(*this)
        .Flow(ui::Flow::Row)
        .Box({.color = color::deep.WithAlpha(0.55f), .radius = rowRadius})
        .Height(rowHeight)
        .MinHeight(rowHeight)
        .Padding({theme::smallGap, 0, theme::gap, 0})
        .Gap(16)
        .Add(Highlight(color::gold).BIND(bgWinner), Highlight(color::good).BIND(bgMine),
             theme::Subheading().CenterText().MinWidth(64).BIND(txtNumber),
             ui::Make<ZBLogoCreator>().Size(46).BIND(logo), theme::TableName().Grow().BIND(txtName),
             smallFact("League", theme::Subheading().BIND(txtTrophyLevel)).BIND(trophylevelObject),
             smallFact("OVR", theme::Subheading().BIND(txtOvr)).BIND(ovrParent),
             theme::Subheading().Tint(color::gold).RightText().MinWidth(96).BIND(txtTrophies));
}

void UITrophyLeaderboardItem::Set(const LeaderboardEntry& newEntry, std::string_view ovrStat)
{
    // Kept as a copy, because ShowClub and the click read it long after the list of entries has
    // gone.
    entry = newEntry;
    txtNumber->SetText(std::to_string(entry.position + 1));
    // An entry without a display name falls back on the player's id until ShowClub finds something
    // better.
    txtName->SetText(entry.displayName.empty() ? entry.playerId
                                               : ZBSquad::GetNameFromLeaderboardData(entry.displayName));
    txtTrophies->SetText(FormatNumber(entry.statValue, "N0"));
    // UITrophyLeaderboard passes the squad statistic, so its rows hide the league; it takes
    // "Trophies" here to show it.
    trophylevelObject->SetActive(ovrStat == trophiesStat);
    txtTrophyLevel->SetText(std::to_string(ZBTrophiesProgressData::GetLevel(entry.statValue)));
    if (entry.statistics) {
        // Looks the statistic up by name. If the list lacks it, the whole OVR fact is hidden
        // rather than showing an empty value.
        const auto stat = std::ranges::find(*entry.statistics, ovrStat, &platform::Statistic::name);
        std::optional<int> value;
        if (stat != entry.statistics->end())
            value = stat->value;
        ovrParent->SetActive(value.has_value());
        txtOvr->SetText(value ? std::to_string(*value) : "");
    }
    // Emptied first, so a row without a logo in its entry doesn't go on showing the one it had.
    logo->SetPicture({});
    if (const std::string logoId = ZBSquad::GetLogoFromLeaderboardData(entry.displayName); !logoId.empty())
        logo->SetLogo(logoId);
    bgMine->SetActive(IsMine(entry));
    bgWinner->SetActive(entry.position == 0);

    clubRequest.Clear();
    // The entry's own name and logo fill the time until this answer comes.
    ZBBackend::GetVisualUserData(entry.playerId, clubRequest.Guard([this](const auto& records) { ShowClub(records); }));
}

void UITrophyLeaderboardItem::ShowClub(const platform::PlayerRecords& records)
{
    // Each record is optional and leaves what Set wrote when it is absent.
    if (const auto club = records.find("name"); club != records.end())
        txtName->SetText(club->second);
    if (const auto logoId = records.find("logo"); logoId != records.end())
        logo->SetLogo(logoId->second);
    // Comes last, so a friend's nickname wins over both the entry's name and the club's.
    if (const std::string nickname = ZBBackend::GetFriendNickname(entry.playerId); !nickname.empty())
        txtName->SetText(nickname);
}

void UITrophyLeaderboardItem::OnClick(OnEntryClicked action)
{
    // Without an action the row stays low and gives no feedback when touched.
    if (!action)
        return;
    showsFeedback = true;
    ui::Edit(*this).Height(theme::tapSize).MinHeight(theme::tapSize);
    // The entry is read at the click, not here, so a row that has been set anew reports its
    // present entry. The action gets a copy, which stays whole even if the row is set again while
    // it runs.
    onClick.Add([this, action = std::move(action)] { action(LeaderboardEntry(entry)); });
}

UITrophyLeaderboard::UITrophyLeaderboard(std::string title)
{
    // An empty title hides the whole top line, and the player's rank with it, although ShowRank
    // still fills it in.
    const bool hasTitle = !title.empty();
    ui::Edit(*this)
        .Flow(ui::Flow::Column)
        .Gap(theme::smallGap)
        .Add(ui::Row(theme::Subheading(std::move(title)).Grow(),
                     ui::Row(theme::Caption("Your rank").OneLine(), theme::Subheading().Tint(color::good).BIND(txtRank))
                         .Gap(theme::smallGap)
                         .Hidden()
                         .BIND(rankParent))
                 .MinHeight(52)
                 .Hidden(!hasTitle),
             ui::Stack(ui::ScrollDown(ui::Column().Gap(4).BIND(list)).BIND(scroll),
                       theme::Spinner().At(ui::anchor::center).Hidden().BIND(spinner),
                       theme::EmptyNote("", "leaderboard").Hidden().BIND(note))
                 .Grow());
}

void UITrophyLeaderboard::Setup(std::string statistic, bool isFriendsOnly, bool aroundPlayer,
                                OnEntryClicked onEntryClicked)
{
    // Another board's rows must not stand in for this one's.
    if (statistic != leaderboardId) {
        rows = ui::PopulateUIList<UITrophyLeaderboardItem>(*list, 0);
        rankParent->SetActive(false);
    }
    // Moved only after the comparison above. When the statistic is the same, the old rows stay in
    // view until the answer replaces them, even if the friends setting has changed.
    leaderboardId = std::move(statistic);
    onClick = std::move(onEntryClicked);
    isFriends = isFriendsOnly;
    isAroundPlayer = aroundPlayer;
    note->SetActive(false);
    // With rows already there, the refresh goes on without a spinner.
    spinner->SetActive(rows.empty());
    Request();

    // Drops the step of an earlier Setup, which would otherwise go on beside the new one.
    ticking.Clear();
    ticking.EveryStep([this] {
        if (IsActiveInHierarchy() && asking.IsDue())
            Request();
        return true;
    });
}

void UITrophyLeaderboard::Request()
{
    asking.Asked();
    // Friends take precedence when both flags are set.
    const auto request = isFriends        ? ZBBackend::RequestFriendLeaderboard
                         : isAroundPlayer ? ZBBackend::RequestLeaderboardAroundPlayer
                                          : ZBBackend::RequestLeaderboard;
    requests.Clear();
    // A failure stops the spinner, but its note shows only on an empty board, so a failed refresh
    // leaves the old rows standing.
    request(requests.Guard([this](const Leaderboard& entries) { OnLeaderboardLoaded(entries); }), leaderboardId,
            requests.Guard([this](const auto&) { ShowNote("Can't reach the server."); }));
}

void UITrophyLeaderboard::OnLeaderboardLoaded(const Leaderboard& entries)
{
    rows = ui::PopulateUIList<UITrophyLeaderboardItem>(*list, Count(entries));
    // Called after the rows are set, since it reads their number: the note appears for an empty
    // answer and goes away otherwise.
    ShowNote(emptyText);
    for (int i = 0; i < Count(rows); ++i) {
        rows[i]->Set(entries[i], squadOverallStat);
        rows[i]->OnClick(onClick);
    }

    if (const auto own = std::ranges::find_if(entries, IsMine); own != entries.end()) {
        ShowRank(*own);
        // Rows and entries share their order, so the distance from the first entry is the index of
        // the row.
        scroll->ScrollTo(*rows[own - entries.begin()]);
    } else {
        // The list may end before the player's place, so the entry is fetched apart and arrives in
        // ShowOwnEntry.
        ZBBackend::RequestLeaderboardAroundPlayer(
            requests.Guard([this](const Leaderboard& around) { ShowOwnEntry(around); }), leaderboardId);
    }
}

void UITrophyLeaderboard::ShowOwnEntry(const Leaderboard& aroundPlayer)
{
    const auto own = std::ranges::find_if(aroundPlayer, IsMine);
    if (own == aroundPlayer.end())
        return;
    // The rank is shown even when the board has no rows to scroll to.
    ShowRank(*own);
    if (rows.empty())
        return;
    // The player's entry replaces the last one on the board. On a board of 100 rows, a player at
    // position 4320 takes the hundredth row, which then reads 4321.
    rows.back()->Set(*own, squadOverallStat);
    scroll->ScrollTo(*rows.back());
}

void UITrophyLeaderboard::ShowRank(const LeaderboardEntry& own)
{
    rankParent->SetActive(true);
    txtRank->SetText(FormatNumber(own.position + 1, "N0"));
}

// Ends the wait. The note shows only while there are no rows.
void UITrophyLeaderboard::ShowNote(std::string_view text)
{
    spinner->SetActive(false);
    note->txtReason->SetText(text);
    note->SetActive(rows.empty());
}

} // namespace luminars
