// The two views that the platform's game services ask for.

#include "art/pictures/picture_names.h"
#include "art/theme.h"
#include "engine/base/text.h"
#include "menus/ask_again.h"
#include "menus/menu_group.h"
#include "platform/platform.h"
#include "services/mp_center.h"
#include "services/zb_backend.h"

namespace luminars {
namespace {

// The last place that gets a medal picture instead of a number.
constexpr int medalPlaces = 3;

// Build lays out the frame once, and Open fills it from the game services each time, so progress
// made since the last visit shows up.
class Menu_PopupAchievements : public MenuGroup {
public:
    void Build() override
    {
        SetAsPopup();
        Add(theme::Popup(theme::PopupOptions{.title = "Achievements", .width = 1760},
                         theme::Stat("Unlocked", theme::Subheading().BIND(txtUnlocked),
                                     theme::ProgressBar(theme::color::gold).BIND(unlockedBar)),
                         ui::ScrollDown(ui::Grid().Columns(2).Gap(theme::smallGap).BIND(list))));
    }

    void Open() override
    {
        MenuGroup::Open();
        // One list feeds the count, the bar and the cards, so the three agree with each other.
        const std::vector<platform::Achievement> all = platform::Get().gameServices.Achievements();
        const int unlocked = static_cast<int>(std::ranges::count_if(all, &platform::Achievement::IsUnlocked));
        txtUnlocked->SetText(fmt::format("{}/{}", unlocked, all.size()));
        // With 3 of 12 unlocked the label reads "3/12" and the bar is filled to 0.25.
        unlockedBar->SetFillAmount(InverseLerp(0, Count(all), unlocked));
        // The cards of the previous opening are still there, and without this the list would grow
        // with each visit.
        list->DestroyChildren();
        for (const platform::Achievement& achievement : all)
            list->Add(Card(achievement));
    }

private:
    static ui::Piece<ui::Element> Card(const platform::Achievement& achievement)
    {
        const platform::AchievementDefinition& definition = achievement.definition;
        const bool isUnlocked = achievement.IsUnlocked();
        auto words =
            ui::Column(
                theme::Subheading(definition.title),
                theme::Caption(definition.description).Tint(isUnlocked ? theme::color::text : theme::color::quiet))
                .Gap(0)
                .Justify(ui::Align::Center)
                .Grow();
        // Progress of 40 in an achievement of 100 steps shows "40" over a bar filled to 0.4. The
        // column is hidden once the achievement is unlocked, and for one with a single step, which
        // has no partial progress to show.
        auto count = ui::Column(theme::Subheading(FormatNumber(achievement.progress, "N0")).RightText(),
                                theme::ProgressBar().Height(14).FillAmount(
                                    InverseLerp(0, definition.steps, achievement.progress)))
                         .Gap(4)
                         .Justify(ui::Align::Center)
                         .Width(160)
                         .Hidden(isUnlocked || definition.steps == 1);
        // The unlocked state picks the background, the cup and its opacity together, so a locked
        // card is recognisable by its faint silver cup.
        return (isUnlocked ? theme::Banner(theme::Hue::Amber) : theme::Well())
            .Flow(ui::Flow::Row)
            .Padding({theme::gap, theme::smallGap})
            .Height(124)
            .Add(ui::Picture(isUnlocked ? art::picture::goldCup : art::picture::silverCup)
                     .Size(96)
                     .Alpha(isUnlocked ? 1 : 0.3f),
                 words, count);
    }

    Handle<ui::Label> txtUnlocked;
    Handle<ui::Bar> unlockedBar;
    Handle<ui::Element> list;
};

// Shows one leaderboard at a time. Opening, changing tab and the timed refresh all go through
// Load, and each of its outcomes ends in Finish.
class Menu_PopupLeaderboards : public MenuGroup {
public:
    void Build() override
    {
        SetAsPopup();
        // The tabs follow the order of Leaderboards(), because Load uses the selected tab as an
        // index into that same list.
        std::vector<std::string> titles;
        for (const platform::LeaderboardDefinition& board : platform::Get().gameServices.Leaderboards())
            titles.push_back(board.title);
        Add(theme::Popup(theme::PopupOptions{.title = "Leaderboards", .width = 1400, .height = 980},
                         theme::Tabs(titles).BIND(tabs).OnChanged([this](int) { Load(); }),
                         ui::Stack(ui::ScrollDown(ui::Column().Gap(8).BIND(rows)),
                                   theme::Spinner().At(ui::anchor::center).BIND(spinner),
                                   theme::EmptyNote("", "leaderboard").BIND(note))
                             .Grow()));
    }

    void Open() override
    {
        MenuGroup::Open();
        // The selected tab is not reset here, so the load is for whichever one is selected.
        Load();
    }

protected:
    // The rivals play on while the board is open, so it is asked for again now and then, and each time the clock
    // jumps. The rows stay until the answer replaces them.
    void Update() override
    {
        MenuGroup::Update();
        // The false makes it a quiet refresh, without the spinner and without emptying the rows
        // first.
        if (IsOpen() && asking.IsDue())
            Load(false);
    }

private:
    void Load(bool fromScratch = true)
    {
        // Drops the callbacks of the request before. Otherwise a late answer for the previous tab
        // could fill the rows under the new one.
        request.Clear();
        // Noted for every load, including those from opening or a change of tab, so the timed
        // refresh counts from the latest request.
        asking.Asked();
        if (fromScratch)
            rows->DestroyChildren();
        const auto& boards = platform::Get().gameServices.Leaderboards();
        // Without this check an empty list of boards would be indexed out of range below. The
        // player gets a note instead.
        if (!HasIndex(boards, tabs->SelectedIndex())) {
            Finish("There are no leaderboards.");
            return;
        }
        // A quiet refresh leaves the note as it is, so a message such as "Nobody is on this
        // leaderboard yet." stays until the answer comes.
        if (fromScratch) {
            note->SetActive(false);
            spinner->SetActive(true);
        }
        const auto onResult = [this](const platform::Leaderboard& entries) {
            // Cleared here as well as at the start, because a quiet refresh still has the old rows
            // on show.
            rows->DestroyChildren();
            for (const platform::LeaderboardEntry& entry : entries)
                rows->Add(Row(entry));
            Finish(entries.empty() ? "Nobody is on this leaderboard yet." : "");
        };
        ZBBackend::RequestLeaderboard(request.Guard(onResult), boards[tabs->SelectedIndex()].statistic,
                                      request.Guard([this](const auto&) {
                                          // A failed refresh also removes the old rows, since the
                                          // note shares their space and would lie over them.
                                          rows->DestroyChildren();
                                          Finish("Can't reach the server.");
                                      }));
    }

    // Ends the wait in every case. An empty reason means that there are rows to show, so the note
    // is hidden.
    void Finish(std::string_view whyEmpty)
    {
        spinner->SetActive(false);
        note->SetActive(!whyEmpty.empty());
        note->txtReason->SetText(whyEmpty);
    }

    static ui::Piece<ui::Element> Row(const platform::LeaderboardEntry& entry)
    {
        // Positions count from zero: position 0 is place 1 and gets a medal, while position 3 is
        // place 4 and gets a number. Both are 88 wide, which keeps the names in line.
        const int place = entry.position + 1;
        // The player's own row stands out by its colour, matched by id because display names need
        // not be unique.
        const Color tint = entry.playerId == MPCenter::PlayerID ? theme::color::good : theme::color::text;
        return theme::ListRow(place <= medalPlaces
                                  ? ui::Child(ui::Picture(art::picture::Medal(place)).Size(88, 56))
                                  : ui::Child(theme::Subheading(std::to_string(place)).CenterText().Width(88)),
                              theme::Body(entry.displayName).Plain().OneLine().Tint(tint).Grow(),
                              theme::Subheading(FormatNumber(entry.statValue, "N0")).Tint(theme::color::gold));
    }

    Handle<theme::TabBar> tabs;
    Handle<ui::Element> rows;
    Handle<ui::Element> spinner;
    Handle<theme::EmptyNoteView> note;
    // Guards the callbacks of the latest request. Load clears it before asking again.
    Scope request;
    AskAgain asking;
};

REGISTER_SCREEN(Menu_PopupAchievements);
REGISTER_SCREEN(Menu_PopupLeaderboards);

} // namespace
} // namespace luminars
