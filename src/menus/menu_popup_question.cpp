/*
 * Builds the small popups that ask a question or tell something, and runs the caller's action once
 * they are answered. The base classes lay out the popup and its buttons; the two variants here
 * call the base Build and then add to the content it has bound. Every answer goes through
 * CloseThen, which closes the popup before the action. The buttons read the parameters at the
 * moment of the click, so a popup that is built once can serve many questions.
 */
#include "menus/menu_popup_question.h"

#include "art/theme.h"
#include "menus/menu_system_controller.h"
#include "widgets/ui_player_card.h"
#include "widgets/zb_menu_audio.h"

namespace luminars {
namespace {

// The action is a copy, since it may open the same popup with other parameters.
void CloseThen(Action action)
{
    Menus().menuSystem->ClosePopupMenu(false);
    Invoke(std::move(action));
}

// A question about one cricketer, whose card it shows.
class Menu_PopupQuestion_Player : public Menu_PopupQuestion {
public:
    void Build() override
    {
        // Has to come first, since it binds the popup, the content and the text that are changed
        // below.
        Menu_PopupQuestion::Build();
        // The card and the text beside it make one block, with no gulf between them.
        popup->panel->EditLayout().width = 1000;
        ui::Edit(*content).Gap(theme::panelPadding).AlignItems(ui::Align::Center);
        ui::Edit(*txtText).AlignText(ui::Align::Start);
        // Add puts the card after the text, so it is then moved to the front of the row.
        content->Add(ui::Make<UIPlayerCard>().Width(280).BIND(playerCard)).SetAsFirstSibling();
    }

    void Open() override
    {
        Menu_PopupQuestion::Open();
        // Set both ways, because the card may still be showing from an earlier question. Without a
        // cricketer the popup is a plain question.
        playerCard->SetActive(parameters.reward != nullptr);
        if (parameters.reward)
            playerCard->SetCharacter(parameters.reward);
    }

private:
    Handle<UIPlayerCard> playerCard;
};

class Menu_PopupQuestion_HowQuickmatchEvent : public Menu_PopupQuestion_SingleButtonAccept {
public:
    void Build() override
    {
        Menu_PopupQuestion_SingleButtonAccept::Build();
        // Replaces the general title that the base Build has set.
        popup->txtTitle->SetText("How events work");
        AddRule("confirmation_number", theme::color::info, "Each match costs tokens, which recharge over time.");
        AddRule("groups", theme::color::rare, "Pick an eleven that meets the rules of the match.");
        AddRule("card_giftcard", theme::color::good, "Win every match of a tier to earn its pack.");
        AddRule("leaderboard", theme::color::gold, "Your wins score points on the event's leaderboard.");
    }

private:
    void AddRule(std::string_view icon, Color color, std::string text)
    {
        content->Add(ui::Row(theme::IconDisc(icon, color, 80), theme::Body(std::move(text)).Grow()));
    }
};

} // namespace

void Menu_PopupQuestion::Build()
{
    SetAsPopup();
    Add(theme::Popup(theme::PopupOptions{.width = 1120, .hasCloseButton = false},
                     ui::Row(theme::Body().CenterText().Plain().Grow().BIND(txtText)).MinHeight(96).BIND(content),
                     theme::ButtonRow(theme::SecondaryButton("Cancel").BIND(btnDecline).OnClick([this] { Decline(); }),
                                      theme::PrimaryButton("OK").BIND(btnAccept).OnClick([this] { Accept(); })))
            .BIND(popup));
}

void Menu_PopupQuestion::Open()
{
    MenuGroup::Open();
    popup->txtTitle->SetPlainText(parameters.heading);
    txtText->SetText(parameters.text);
    // With the decline button hidden, OK is the one button left, as the popup has no close button
    // either.
    btnDecline->SetActive(!parameters.onlyShowOK);
}

void Menu_PopupQuestion::Accept()
{
    ZBMenuAudio::Positive();
    CloseThen(parameters.onAccept);
}

void Menu_PopupQuestion::Decline()
{
    ZBMenuAudio::Negative();
    CloseThen(parameters.onDecline);
}

void Menu_PopupQuestion_SingleButtonAccept::Build()
{
    SetAsPopup();
    // Looks up onComplete when clicked and not when built, so it gets the action of the latest
    // opening.
    const auto accept = [this] {
        ZBMenuAudio::Positive();
        CloseThen(parameters.onComplete);
    };
    Add(theme::Popup(theme::PopupOptions{.title = "Good to know", .hasCloseButton = false}, ui::Column().BIND(content),
                     theme::PrimaryButton("OK").BIND(btnAccept).OnClick(accept))
            .BIND(popup));
}

void Menu_PopupQuestion_SingleButtonAccept::Open()
{
    // An opening without parameters must not run the onComplete of an earlier one, so they are
    // emptied.
    if (!hasNewParameters)
        parameters = {};
    MenuGroup::Open();
}

REGISTER_SCREEN(Menu_PopupQuestion);
REGISTER_SCREEN(Menu_PopupQuestion_Player);
REGISTER_SCREEN(Menu_PopupQuestion_SingleButtonAccept);
REGISTER_SCREEN(Menu_PopupQuestion_HowQuickmatchEvent);

} // namespace luminars
