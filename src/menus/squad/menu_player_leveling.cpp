/*
 * Three screens on raising cricketers and the account level behind them, each registered at the
 * end. The first shows one cricketer's confidence, and a refresh of its details panel runs through
 * the same drawing method as its opening. The second swaps the old level for the new one on a
 * timer, then leaves on another. The third puts the rules in words and leads on to the squad
 * screen.
 */
#include "art/ground/celebrations.h"
#include "menus/menu_popup_question.h"
#include "menus/squad/squad_page.h"
#include "menus/squad/ui_squad_cricketer_details.h"
#include "widgets/ui_player_card.h"
#include "widgets/ui_progressbar.h"
#include "widgets/zb_menu_audio.h"

// A cricketer's way to the next confidence level, and the account level that such upgrades raise.

namespace luminars {
namespace {

namespace color = theme::color;

// One cricketer in the spotlight, over their confidence.
class Menu_PlayerLeveling : public MenuWith<CricketerParameters> {
public:
    void Build() override
    {
        Add(theme::Page("Progress",
                        squad_page::Ground(ui::Make<art::Radiance>(color::info).Size(900).CenterOn({0.5f, 0.5f}),
                                           ui::Make<UIPlayerCard>().Cover().Margin(theme::margin).BIND(card))
                            .Grow(),
                        theme::Panel(theme::Subheading().BIND(txtNextLevel),
                                     ui::Make<UILevelProgress>(color::info, 56).Grow().BIND(levelProgress))
                            .Flow(ui::Flow::Row))
                .Padding(squad_page::mainInsets));
        // The panel calls this when it refreshes. It passes false, so the bar is not reset as it
        // is on opening.
        const UISquadCricketerDetails::Owner owner{.onRefresh = [this] { ShowProgress(false); }};
        Add(squad_page::AtSide(ui::Make<UISquadCricketerDetails>(owner).BIND(details)));
    }

    void Open() override
    {
        MenuGroup::Open();
        // ShowProgress dereferences the cricketer, so the screen goes back when there is none. The
        // handle and what it leads to are both checked, and the return leaves the panel and the
        // card untouched.
        if (!parameters.cricketer || !parameters.cricketer->GetCricketer()) {
            Menus().GoBack();
            return;
        }
        // The panel gets its cricketer before it is shown and before a tab is picked, so neither
        // step works on the one from an earlier opening.
        details->SetCricketer(parameters.cricketer);
        details->Show();
        details->ShowTab(UISquadCricketerDetails::Tab::Confidence);
        ShowProgress(true);
    }

    void PressBackButton() override
    {
        // The details panel has first claim on the key. The screen itself goes back when the panel
        // answers false.
        if (!details->PressBackButton())
            MenuGroup::PressBackButton();
    }

private:
    // Draws the card, the heading and the bar from the cricketer in the parameters, so it must run
    // after the check in Open.
    void ShowProgress(bool resetBar)
    {
        card->SetCharacter(parameters.cricketer);
        card->AnimateEnter();
        txtNextLevel->SetText(fmt::format("To confidence {}", parameters.cricketer->upgradeConfidenceLevel));
        levelProgress->SetDiscreteProgress(*parameters.cricketer, resetBar);
    }

    Handle<UISquadCricketerDetails> details;
    Handle<UIPlayerCard> card;
    Handle<ui::Label> txtNextLevel;
    Handle<UILevelProgress> levelProgress;
};

// Celebrates a new account level, and closes by itself.
class Menu_LevelingUp : public MenuWith<LevelingUpParameters> {
public:
    void Build() override
    {
        constexpr float discSize = 340;
        SetAsPopup();
        // Makes either of the two discs. The radius is half the size, 340 / 2 = 170, which rounds
        // the square box into a circle.
        const auto disc = [](Color fill) {
            return theme::Display()
                .TextSize(240)
                .Tint(color::onBright)
                .CenterText()
                .Size(discSize)
                .Padding(theme::panelPadding)
                .Box({.color = fill, .radius = discSize / 2, .outline = color::text, .outlineWidth = 10});
        };
        ui::Edit(*this).Add(theme::Dimmer(), theme::Dimmer(),
                            ui::Make<art::Radiance>(color::gold).Size(1200).CenterOn({0.5f, 0.5f}).BIND(light),
                            ui::Column(theme::Callout("Level up!", color::gold),
                                       ui::Stack(disc(color::info).BIND(levelOld), disc(color::gold).BIND(level)),
                                       theme::Heading("Your players can be upgraded further").TextShadow())
                                .Gap(theme::margin)
                                .CenterItems(),
                            ui::Make<art::ConfettiCannon>().Cover().BIND(confetti), ui::TapSurface().BIND(backButton));
    }

    void Open() override
    {
        constexpr float turnSeconds = 0.7f, animationSeconds = 3, closingDelay = 0.1f;
        MenuGroup::Open();
        // The number shown is one above the saved one: a saved 4 puts 5 on the new disc and 4 on
        // the old.
        const int shownLevel = ZBMainData::file->userData.Get(CurrencyType::Level) + 1;
        level->SetText(std::to_string(shownLevel));
        levelOld->SetText(std::to_string(shownLevel - 1));
        // Both discs lie in one stack, so one of them is hidden at a time. The turn below leaves
        // them the other way round, hence the reset on each opening.
        level->SetActive(false);
        levelOld->SetActive(true);
        ui::Shake(*levelOld, 10, turnSeconds);
        ZBMenuAudio::Upgrade();

        whileEnabled.After(turnSeconds, [this] {
            levelOld->SetActive(false);
            ui::PopIn(*level);
            light->Flare();
            confetti->Fire();
            ZBMenuAudio::PackCelebrate();
        });
        // Due 3.1 seconds after opening, which is 2.4 after the turn. Another screen may be
        // current by then, so this popup goes back only if it still is.
        whileEnabled.After(animationSeconds + closingDelay, [this] {
            if (IsCurrent())
                PressBackButton();
        });
    }

private:
    Handle<ui::Label> level, levelOld;
    Handle<art::Radiance> light;
    Handle<art::ConfettiCannon> confetti;
};

// Explains the account level.
class Menu_PopupQuestion_MetaXP : public Menu_PopupQuestion_SingleButtonAccept {
public:
    void Build() override
    {
        // The base goes first, because the popup and the content used below come from it.
        Menu_PopupQuestion_SingleButtonAccept::Build();
        popup->txtTitle->SetText("Your level");
        const auto rule = [](std::string_view icon, Color fill, std::string text) {
            return ui::Row(theme::IconDisc(icon, fill, 80), theme::Body(std::move(text)).Grow());
        };
        ui::Edit(*content).Add(
            rule("star", color::gold, "Upgrading a player's confidence earns XP."),
            rule("trending_up", color::info,
                 "XP raises your level, and every level lets your players go one upgrade further."),
            theme::SecondaryButton("Upgrade players", "groups").Name("btnGoSquad").OnClick(GoToSquad));
    }

private:
    // Static, as it closes the popup that holds its button and needs nothing from it afterwards.
    // The popup closes first, so that the check for the squad screen looks at what lay beneath.
    static void GoToSquad()
    {
        ZBMenuAudio::Positive();
        MenuSystem& screens = *Menus().menuSystem;
        screens.ClosePopupMenu(false);
        // A request for the current screen would be dropped.
        if (screens.IsCurrent(ScreenType::Menu_MySquadXI))
            screens.CloseMenu();
        const CricketerList& eleven = ZBMainData::file->mySquad.cricketersList;
        // Calling front on an empty list is undefined, so an empty eleven passes no cricketer.
        Menus().GoToMySquad(eleven.empty() ? nullptr : eleven.front());
    }
};

REGISTER_SCREEN(Menu_PlayerLeveling);
REGISTER_SCREEN(Menu_LevelingUp);
REGISTER_SCREEN(Menu_PopupQuestion_MetaXP);

} // namespace
} // namespace luminars
