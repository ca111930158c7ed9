/*
 * Covers the window with a card about the game while the platform's advertisement service has one
 * open. The service holds the state: it announces opening and closing, counts the cards and keeps
 * the time, and this element only follows. A request goes from ShowRewarded through ZBAds, and the
 * card appears when the service's signal reaches Show. Update then copies the remaining time to
 * the number and the bar in each frame.
 */
#include "menus/squad/ui_house_ad_card.h"

#include "art/ground/celebrations.h"
#include "art/pictures/picture_names.h"
#include "art/theme.h"
#include "engine/ui/interface.h"
#include "menus/menu_system_controller.h"
#include "platform/platform.h"
#include "services/zb_ads.h"

#include <cmath>

namespace luminars {
namespace {

namespace color = theme::color;
using platform::AdService;
using ui::Align;

struct Message {
    const char* headline;
    const char* pitch;
    // The first stands in front.
    const char* pictures[3];
};

// Each message needs all three pictures, since Show places indices 0, 1 and 2 without a check.
constexpr Message messages[] = {
    {"Sign a superstar",
     "Every pack could hold the cricketer who wins you the league.",
     {"Packs/pack-store-mega", "Packs/pack-basic-goldpremium", "Packs/pack-basic-bronzesilver"}},
    {"Fill the trophy room",
     "Collect a team, enter its tournament and bring the cup home.",
     {art::picture::goldCup, art::picture::silverCup, art::picture::bronzeCup}},
    {"A gift every day",
     "Two packs are waiting for you each day, and a missed day is never lost.",
     {art::picture::gift, "Store/gold_3", "Store/cash_3"}},
};

AdService& Ads()
{
    return platform::Get().ads;
}

} // namespace

UIHouseAdCard::UIHouseAdCard()
{
    auto words = ui::Column(ui::Picture(art::picture::wordmark).Size(480, 120).AlignSelf(Align::Start),
                            theme::Display().Wrap(2).TextShadow().BIND(txtHeadline),
                            theme::Body().TextSize(40).TextShadow().BIND(txtPitch))
                     .Justify(Align::Center);
    auto header =
        ui::Row(theme::Pill("Advertisement", color::quiet).AlignSelf(Align::Center), ui::Spacer(),
                theme::Body().OneLine().BIND(txtReward), theme::NumberDisc({}, color::gold).BIND(txtCountdown),
                theme::IconButton("close").Name("btnCloseAd").OnClick([this] { CloseEarly(); }));
    // The negative margin cancels the column's padding, so the stadium reaches the edges.
    // BlockPointer keeps taps from the screen beneath.
    ui::Edit(*this).Cover().Add(
        ui::Column(ui::Picture(art::picture::stadium).Fit(ui::Fit::Cover).Cover().Alpha(0.55f).Margin(-theme::margin),
                   header, ui::Row(words.Grow(), ui::Stack().Size(820, 700).BIND(stage)).Padding({96, 0}).Grow(),
                   theme::ProgressBar(color::gold).BIND(timeBar))
            .Padding(theme::margin)
            .Box({.color = color::deep})
            .Cover()
            .BlockPointer()
            .Hidden()
            .Name("houseAd")
            .With([this](ui::Element& made) { card = made; }));

    // ShowRewarded is static and touches no element, so the card is drawn only if an instance
    // exists and has subscribed here.
    Ads().OnCardOpened.Subscribe(scope, [this](platform::AdKind kind) { Show(kind == platform::AdKind::Rewarded); });
    Ads().OnCardClosed.Subscribe(scope, [this] { card->SetActive(false); });
}

bool UIHouseAdCard::IsShowing()
{
    return Ads().Showing().has_value();
}

void UIHouseAdCard::ShowRewarded(Action onWatched, Action onFailed)
{
    // A second request during a card is dropped, and neither of its actions runs.
    if (IsShowing())
        return;
    if (!onFailed) {
        onFailed = Menus().scope.Guard(
            [] { Menus().Tell("Video failed", "The video didn't complete, so the unlock timer has not changed"); });
    }
    ZBAds::ShowRewarded(std::move(onWatched), std::move(onFailed));
}

void UIHouseAdCard::Show(bool isRewarded)
{
    // The count must be at least 1 here. With three messages, counts 1, 2, 3 and 4 pick indices 0,
    // 1, 2 and 0.
    const Message& message = messages[(Ads().CardsShown() - 1) % std::size(messages)];
    txtHeadline->SetText(message.headline);
    txtPitch->SetText(message.pitch);
    txtReward->SetText(isRewarded ? "Reward in" : "Closes in");

    const auto prop = [&](int index, float size, Vec2 offset, float angle) {
        auto& picture =
            stage->Add(ui::Picture(message.pictures[index]).Size(size).CenterOn(ui::anchor::center, offset));
        picture.SetAngle(angle);
        // The delay grows with the index: 0.2, 0.45 and 0.7 seconds, so the front picture pops in
        // first.
        ui::PopIn(picture, 0.5f).SetDelay(0.2f + 0.25f * index);
    };
    // Pictures from the last card go first. Later children lie over earlier ones, which is why the
    // glow is added first and picture 0 last.
    stage->DestroyChildren();
    stage->Add(ui::Make<art::Radiance>(color::gold).Size(1000).CenterOn(ui::anchor::center)).Flare();
    prop(1, 380, {-240, 90}, -12);
    prop(2, 380, {240, 90}, 12);
    prop(0, 520, {0, 0}, 0);

    ui::FadeIn(*card);
    ui::SlideIn(*txtHeadline, {-200, 0});
}

void UIHouseAdCard::Update()
{
    if (!card->IsActive())
        return;
    // Rounded up, so 4.2 seconds read as 5 and 0 appears only when the time is over. The bar runs
    // the other way: with a quarter of the time left it is 0.75 full.
    txtCountdown->SetText(std::to_string(static_cast<int>(std::ceil(Ads().SecondsLeft()))));
    timeBar->SetFillAmount(1 - Ads().SecondsLeft() / AdService::cardSeconds);
    if (ui::Interface::TakeBackKey())
        CloseEarly();
}

// The player chose to go without the reward, which is no failure: neither action runs.
void UIHouseAdCard::CloseEarly()
{
    // The card is not hidden here; that follows from the service's OnCardClosed.
    Ads().Close();
}

} // namespace luminars
