#pragma once

#include "art/theme.h"
#include "menus/ask_again.h"
#include "platform/backend_records.h"

namespace luminars {

class ZBLogoCreator;

using OnEntryClicked = std::function<void(const platform::LeaderboardEntry&)>;

// One row of a leaderboard. It is a button only while it has a click handler.
class UITrophyLeaderboardItem : public ui::Button {
public:
    UITrophyLeaderboardItem();

    // `ovrStat` names the statistic that is shown beside the score, where the entry carries it.
    void Set(const platform::LeaderboardEntry& newEntry, std::string_view ovrStat);
    void OnClick(OnEntryClicked action);

    bool IsControl() const override { return onClick.HasHandlers(); }

    platform::LeaderboardEntry entry;

private:
    void ShowClub(const platform::PlayerRecords& records);

    Handle<ui::Label> txtNumber, txtName, txtTrophies, txtOvr, txtTrophyLevel;
    Handle<ui::Element> trophylevelObject, ovrParent, bgMine, bgWinner;
    Handle<ZBLogoCreator> logo;
    // Owns the answer about the entry on show.
    Scope clubRequest;
};

// One leaderboard of the backend as a list that scrolls, with the player's own entry always in it. It has no
// background, and wants a width of 520 or more.
class UITrophyLeaderboard : public ui::Element {
public:
    // The title goes over the list, beside the player's rank. Without one, only the list shows.
    explicit UITrophyLeaderboard(std::string title = {});

    // The top ten, unless it is the friends or those round the player. Rows are buttons when there is an action.
    void Setup(std::string statistic, bool isFriendsOnly, bool aroundPlayer, OnEntryClicked onEntryClicked = {});
    void OnLeaderboardLoaded(const platform::Leaderboard& entries);

    Handle<ui::Label> txtRank;
    // Shown for a board without entries.
    std::string emptyText = "Nobody is on this board yet";

private:
    void ShowOwnEntry(const platform::Leaderboard& aroundPlayer);
    void ShowRank(const platform::LeaderboardEntry& own);
    void ShowNote(std::string_view text);

    Handle<ui::ScrollView> scroll;
    Handle<ui::Element> list, spinner, rankParent;
    Handle<theme::EmptyNoteView> note;
    std::vector<UITrophyLeaderboardItem*> rows;
    std::string leaderboardId;
    OnEntryClicked onClick;
    bool isFriends = false;
    bool isAroundPlayer = false;
    AskAgain asking;
    // Owns the answers that the latest Setup is waiting for.
    Scope requests;
    Scope ticking;

    void Request();
};

} // namespace luminars
