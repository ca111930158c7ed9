/*
 * Names the club from two lists of words, where the first list also offers the city. Open refills
 * both lists, and on a first naming also picks a random second word. A tap goes through Mark,
 * which moves the highlight, and OnNameSelected, which changes the squad and saves. Apply
 * therefore only records and celebrates the name, while Continue closes the popup and calls
 * whoever was waiting. GetNextName stands apart and steps through the table of names without
 * touching the popup.
 */
#include "menus/squad/menu_popup_choose_team_name.h"

#include "art/ground/celebrations.h"
#include "art/theme.h"
#include "core/save_batch.h"
#include "core/zb_main_data.h"
#include "data/sheet_names.h"
#include "menus/ftue_controller.h"
#include "menus/menu_system_controller.h"
#include "services/zb_analytics.h"
#include "widgets/ui_tab_group.h"
#include "widgets/zb_menu_audio.h"
#include "widgets/zb_ui_team.h"

#include <algorithm>

namespace luminars {

REGISTER_SCREEN(Menu_PopupChooseTeamName);

namespace {

using save::Squad;

bool IsOfKind(const ZBName& word, bool isTitle)
{
    return isTitle ? word.isTeamTitle : word.isSubtitle;
}

} // namespace

void Menu_PopupChooseTeamName::Build()
{
    SetAsPopup();
    Add(theme::Popup(
        theme::PopupOptions{.title = "Name your club", .width = 1760, .height = 984},
        ui::Row(
            ui::Column(
                theme::Banner(
                    theme::Hue::Blue,
                    ui::Make<art::Radiance>(theme::color::gold)
                        .Size(800)
                        .CenterOn(ui::anchor::center, {0, -80})
                        .BIND(animSelected),
                    ui::Make<ZBUITeam>(ZBUITeam::Look::Crest, 260).AlignSelf(ui::Align::Center).BIND(myTeamCard),
                    theme::Title().Wrap(2).CenterText().TextShadow().Height(200).BIND(finalSelectedItem))
                    .Justify(ui::Align::Center)
                    .Clip()
                    .Grow(),
                theme::ButtonRow(theme::SecondaryButton("Apply").BIND(btnApply).OnClick([this] { Apply(); }),
                                 theme::PrimaryButton("Continue").Name("btnContinue").OnClick([this] { Continue(); })))
                .Width(540),
            BuildList(titles, "First word", "selectorParent"), BuildList(subtitles, "Second word", "selectorParent2"))
            .Grow()));

    // The null entry at the front stands for the city. It goes into the titles alone, so a
    // subtitle is never null.
    titles.words.push_back(nullptr);
    for (const ZBName& word : ZBData::names) {
        // Two separate checks, since a word with both flags belongs in both lists.
        if (word.isTeamTitle)
            titles.words.push_back(&word);
        if (word.isSubtitle)
            subtitles.words.push_back(&word);
    }
}

ui::Piece<ui::Element> Menu_PopupChooseTeamName::BuildList(WordList& list, std::string heading, std::string name)
{
    return theme::Well(
               theme::Subheading(std::move(heading)).Tint(theme::color::info).CenterText(),
               ui::ScrollDown(ui::Grid().Columns(2).Gap(theme::smallGap).BIND(list.parent).Name(std::move(name)))
                   .Grow()
                   .BIND(list.scroll))
        .Padding(theme::smallGap)
        .Width(554);
}

void Menu_PopupChooseTeamName::Open()
{
    if (!hasNewParameters)
        parameters = {};
    MenuGroup::Open();
    // Read before OpenTeamName, whose random picks change the squad, and kept for Continue to use.
    firstTime = !Squad().hasSetTeamName;
    animSelected->SetActive(false);
    OpenTeamName();
}

void Menu_PopupChooseTeamName::OpenTeamName()
{
    FillList(titles, false);
    FillList(subtitles, true);
    if (firstTime) {
        // Each of the three OnNameSelected calls below asks for a save, and this object lives
        // across all of them.
        const SaveBatch oneWrite;
        Menus().ftue->ShowFTUE(FTUEStep::FTUE_ChangeTeamName, {});
        // A title is held in reserve behind the city.
        OnNameSelected(false, titles.words[Random::Range(1, Count(titles.words))]);
        // A null word switches to the city's name without clearing the title just set, so that
        // title stays behind it.
        OnNameSelected(false, nullptr);
        const int subtitle = Random::Range(0, Count(subtitles.words));
        OnNameSelected(true, subtitles.words[subtitle]);
        // OnNameSelected does not touch the highlights, so the picks made in code are marked here
        // as a tap would mark them.
        Mark(titles, nullptr);
        Mark(subtitles, subtitles.words[subtitle]);
        subtitles.scroll->ScrollTo(*subtitles.buttons[subtitle]);
    }
    finalSelectedItem->SetText(Squad().GetTitle() + " " + Squad().GetSubtitle());
    myTeamCard->Set(Squad());
    // This must come after the random picks, because OnNameSelected enables the button. On a first
    // naming it then stays off until the player taps a word.
    btnApply->SetInteractable(!firstTime);
}

// Rebuilds the buttons on each opening, as the city's name on the first one may have changed
// since. The old handles are cleared along with the old buttons, so that button i again belongs to
// word i, which Mark relies on.
void Menu_PopupChooseTeamName::FillList(WordList& list, bool isSubtitle)
{
    list.parent->DestroyChildren();
    list.buttons.clear();
    for (const ZBName* word : list.words) {
        UIButtonText& button = list.parent->Add(ui::Make<UIButtonText>().BIND(list.buttons));
        // The list is captured by reference, which holds because both lists are members of this
        // popup.
        button.SetButton(word ? word->id : Squad().GetCityName(), false, [this, &list, word, isSubtitle] {
            Mark(list, word);
            OnNameSelected(isSubtitle, word);
        });
    }
}

void Menu_PopupChooseTeamName::Mark(const WordList& list, const ZBName* word)
{
    for (int i = 0; i < Count(list.words); ++i)
        list.buttons[i]->SetSelected(list.words[i] == word);
}

void Menu_PopupChooseTeamName::OnNameSelected(bool isSubtitle, const ZBName* word)
{
    if (isSubtitle) {
        Squad().SetSubtitle(*word);
    } else {
        // Using the city and having a title are separate settings: null turns the first on and
        // leaves the second alone.
        Squad().SetUseCityName(!word);
        if (word)
            Squad().SetTitle(*word);
    }
    // Each word is the club's name at once, so it is saved at once.
    ZBMainData::SaveFile();
    btnApply->SetInteractable(true);
    animSelected->SetActive(false);
    finalSelectedItem->SetText(Squad().GetTitle() + " " + Squad().GetSubtitle());
    ui::Punch(*finalSelectedItem);
}

// Leaves the popup open. The crest is redrawn here and not on each tap, so it follows the name
// when Apply is pressed.
void Menu_PopupChooseTeamName::Apply()
{
    const ZBSquad& squad = Squad();
    ZBAnalytics::TrackEvent("TeamNameChosen", {{"firstName", squad.title ? squad.title->id : std::string()},
                                               {"secondName", squad.subtitle ? squad.subtitle->id : std::string()}});
    ZBMainData::file->progressData.FinishedTutorialStep(TutorialProgress::SelectName);
    ZBMainData::SaveFile();
    myTeamCard->Set(squad);
    ui::PopIn(*animSelected);
    ui::Punch(*myTeamCard);
    ZBMenuAudio::UpgradeSuccess();
}

void Menu_PopupChooseTeamName::Continue()
{
    // On a first naming the tutorial step is finished here too, since the player may continue
    // without pressing Apply.
    ZBProgressData& progress = ZBMainData::file->progressData;
    if (firstTime) {
        progress.FinishedTutorialStep(TutorialProgress::SelectName);
        ZBMainData::SaveFile();
    }
    // A game killed during the first naming comes back with the name kept, though the first run still goes on after
    // this; the start screen under it must not be opened again.
    const bool isFirstRun = firstTime || progress.HasNotCompletedTutorial(TutorialProgress::SelectName);
    Menus().menuSystem->ClosePopupMenu(!isFirstRun);
    Invoke(std::exchange(parameters.onComplete, {}));
}

void Menu_PopupChooseTeamName::PressBackButton()
{
    // The name has been changed already, and a first run has to go on, so back is the same as Continue.
    if (ZBMainData::HasSetTeamName() && !IsBackBlocked())
        Continue();
}

const ZBName* Menu_PopupChooseTeamName::GetNextName(const ZBName* currentName, bool isTitle)
{
    const auto& names = ZBData::names.All();
    // The word is found by its id, so a copy from outside the table works too. Null starts at the
    // last entry, so that the first step lands on index 0. An unknown id gives the same word back.
    const auto current = currentName ? std::ranges::find(names, currentName->id, &ZBName::id) : names.end() - 1;
    if (current == names.end())
        return currentName;
    // With 5 names and the current one at index 4, step 1 gives (4 + 1) % 5 = 0. The last step
    // comes back to the start, so a word that is the only one of its kind is its own successor.
    for (int step = 1; step <= Count(names); ++step) {
        const ZBName& word = names[(current - names.begin() + step) % Count(names)];
        if (IsOfKind(word, isTitle))
            return &word;
    }
    return currentName;
}

} // namespace luminars
