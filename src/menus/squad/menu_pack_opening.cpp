/*
 * Takes the player through one pack opening as a chain of stages, where SetStage shows the groups
 * of the current stage and RefreshButtons follows. Open stores the rewards and waits for the
 * inventory, after which the pack slides in and StartOpening strains and tears it. A pick still
 * due leads to the choice first, then the rewards play one by one and end in a grid.
 * FinishedOpeningPack closes the screen before it runs the caller's continuation. Delayed steps
 * are guarded by the opening scope, which is cleared when the screen opens or closes, so a step
 * left over from one opening does not act on the next.
 */
#include "menus/squad/menu_pack_opening.h"

#include "art/ground/celebrations.h"
#include "art/pictures/picture_names.h"
#include "art/theme.h"
#include "core/zb_main_data.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/ui/canvas.h"
#include "menus/menu_system_controller.h"
#include "meta/zb_pack.h"
#include "services/zb_analytics.h"
#include "services/zb_backend.h"
#include "widgets/ui_player_card.h"
#include "widgets/zb_menu_audio.h"

#include <algorithm>

namespace luminars {

REGISTER_SCREEN(Menu_PackOpening);

namespace {

constexpr Vec2 packSize{480, 672};
// Kept free of cards, for the title and for the buttons.
constexpr float edgeHeight = 180;
constexpr float largestCardWidth = 380;
// The share of the pack's height that is torn off.
constexpr float sealShare = 0.14f;

constexpr float inventoryDelay = 0.2f;
constexpr float introductionSeconds = 0.45f;
constexpr float strainSeconds = 0.55f;
// Added for each step of the best reward's thrill. A thrill whose value is 2 strains for 0.55 + 2
// * 0.15 = 0.85 seconds.
constexpr float strainSecondsPerThrill = 0.15f;
constexpr float tearSeconds = 0.45f;
constexpr float firstChoiceDelay = 1;
constexpr float choiceInterval = 0.5f;
constexpr float squadUpdateSeconds = 1.2f;
constexpr float squadLevelUpSeconds = 2.2f;
constexpr float questShowerDelay = 0.5f;

using save::Squad;

// The reward type is tested first, so CastCurrencyType is asked only of rewards that are currency.
bool IsCurrency(const ZBReward& reward, CurrencyType type)
{
    return reward.rewardType == ZBReward::eRewardType::currency && reward.CastCurrencyType() == type;
}

// Fills a column with rows of cards, as large as lets them all be seen at once.
std::vector<UIPlayerCard*> DealCards(ui::Element& column, int count)
{
    // The margin comes off both sides and edgeHeight off both top and bottom, so the cards get 360
    // less than the canvas height.
    const Vec2 room = ui::Canvas::CurrentSize() - 2.0f * Vec2(theme::margin, edgeHeight);
    const float shape = art::card::size.x / art::card::size.y;
    int perRow = 1;
    float width = 0;
    for (int rows = 1; rows <= count; ++rows) {
        // Rounded up, so that no card is left without a place: 5 cards in 2 rows need (5 + 2 - 1)
        // / 2 = 3 across.
        const int across = (count + rows - 1) / rows;
        // Cells across have one gap fewer than there are cells, so one gap is added before
        // dividing and taken off each cell after. With a room of 1000, a gap of 20 and 3 across, a
        // cell is 1020 / 3 - 20 = 320, and 3 * 320 + 2 * 20 fills the 1000.
        const Vec2 cell = (room + theme::gap) / Vec2(across, rows) - theme::gap;
        // A cell's height is turned into the width of a card that tall, and the tightest of the
        // three limits wins. On a tie the earlier try stays, which is the one with fewer rows.
        if (const float fitting = std::min({cell.x, cell.y * shape, largestCardWidth}); fitting > width) {
            width = fitting;
            perRow = across;
        }
    }

    column.DestroyChildren();
    std::vector<UIPlayerCard*> cards;
    ui::Element* row = nullptr;
    for (int i = 0; i < count; ++i) {
        // The last row may be short, and is centred like the others. With no cards perRow keeps
        // its starting 1 and the loop does not run.
        if (i % perRow == 0)
            row = &column.Add(ui::Row().Justify(ui::Align::Center));
        cards.push_back(&row->Add(ui::Make<UIPlayerCard>(UIPlayerCard::Detail::Plain).Size(width, width / shape)));
    }
    return cards;
}

} // namespace

void Menu_PackOpening::Build()
{
    SetAsPopup();
    scaleIn = false;
    fadeIn = false;

    Add(ui::Make<UIPrizeStage>().BIND(prizeStage));
    ui::Edit(*prizeStage->content)
        .Add(ui::TapSurface().BIND(btnNext).OnClick([this] { ClickNext(); }), BuildPreOpen(), BuildShowoff(),
             ui::Stack(
                 ui::Column().Justify(ui::Align::Center).Cover().BIND(choiceCardParent),
                 theme::Pill("On loan", theme::color::gold).At(ui::anchor::top, {0, edgeHeight - 30}).BIND(txtLoan))
                 .Cover()
                 .BIND(groupChoice),
             ui::Column().Justify(ui::Align::Center).Cover().BIND(groupGrid),
             theme::Callout().Plain().At(ui::anchor::top).Margin(theme::gap).BIND(txtPackName),
             theme::Heading().TextShadow().At(ui::anchor::bottom).Margin(theme::margin + 16).BIND(txtHint),
             ui::Row(theme::SecondaryButton("Update squad", "groups").BIND(btnSquad).OnClick([this] { UpdateSquad(); }),
                     theme::PrimaryButton().BIND(btnContinue).OnClick([this] { FinishedOpeningPack(); }))
                 .At(ui::anchor::bottomRight)
                 .Margin(theme::margin),
             BuildSquadUpdate());
}

ui::Piece<ui::Element> Menu_PackOpening::BuildPreOpen()
{
    const auto piece = [](ui::Fill fill) {
        return ui::Picture().Cover().With([fill](ui::Image& image) { image.fill = fill; });
    };
    // Both pieces carry the whole pack picture, one filled from the bottom by 86% and the other
    // from the top by 14%. Laid over each other they look like the unbroken cover, so TearPack can
    // swap them in unnoticed.
    return ui::Stack(ui::Stack(ui::Picture().Cover().BIND(packCover),
                               piece({ui::FillMode::FromBottom, 1 - sealShare}).BIND(packBody),
                               piece({ui::FillMode::FromTop, sealShare}).Pivot({0.5f, 0}).BIND(packTop))
                         .Size(packSize.x, packSize.y)
                         .CenterOn(ui::anchor::center)
                         .BIND(packHolder))
        .Cover()
        .BIND(groupPreOpen);
}

ui::Piece<ui::Element> Menu_PackOpening::BuildShowoff()
{
    // The showoff takes a reference to the prize stage, so Build has to bind prizeStage before it
    // calls this.
    return ui::Stack(ui::Stack(ui::Picture().Cover().Angle(-8).BIND(packCoverWhenShowOff),
                               theme::NumberDisc().CenterOn(ui::anchor::topRight, {-24, 8}).BIND(txtCardsLeft))
                         .Size(180, 252)
                         .At(ui::anchor::bottomLeft)
                         .Margin({2 * theme::margin, theme::margin})
                         .BIND(packLeft),
                     ui::Make<UIPackShowoff>(*prizeStage).BIND(showoff))
        .Cover()
        .BIND(groupShowoff);
}

ui::Piece<ui::Element> Menu_PackOpening::BuildSquadUpdate()
{
    using theme::color::good, theme::color::quiet;
    // The two ratings sit in a row of their own, so that UpdateSquad can hide it and leave only
    // the title when the rating has not risen.
    return ui::Stack(theme::Dimmer(),
                     theme::Banner(theme::Hue::Blue, theme::IconDisc("groups", good, 120),
                                   theme::Title("Squad updated"),
                                   ui::Row(theme::Heading("OVR"), theme::Display().Tint(quiet).BIND(txtSquadUpdateText),
                                           ui::Icon("arrow_forward", 88),
                                           theme::Display().Tint(good).BIND(txtSquadUpdateLevelText))
                                       .CenterItems()
                                       .BIND(squadLevelUp))
                         .CenterItems()
                         .Padding(theme::margin)
                         .Width(820)
                         .CenterOn(ui::anchor::center))
        .Cover()
        .BIND(squadUpdate);
}

void Menu_PackOpening::Open()
{
    MenuGroup::Open();
    // LayoutVisuals and IsTeased dereference the pack without a check, so this has to come before
    // them.
    if (!hasNewParameters || !parameters.pack) {
        Menus().menuSystem->CloseMenu(Type());
        return;
    }
    opening.Clear();
    rewards = parameters.rewards;
    // An empty choice pack has nothing to pick. Were a pick due all the same, both buttons would
    // stay hidden and the player could not leave by them.
    isPickDue = parameters.pack->onlyOneChoice && !rewards.empty();
    LayoutVisuals();

    // The request is answered whether or not the backend is there.
    Menus().Loading("Loading..", "Please wait...");
    Menus().DelayBlock(inventoryDelay, [start = opening.Guard([this] { StartRestOfSequence(); })] {
        // Two guards are at work. The answer itself hangs on the scope of Menus(), so the loading
        // notice is ended even if this screen has closed meanwhile, while start hangs on the
        // opening and is dropped with it.
        ZBBackend::GetInventory(Menus().scope.Guard([start](const ZBBackend::Items&) {
            Menus().LoadingEnd();
            Invoke(Action(start));
        }));
    });
}

void Menu_PackOpening::Close()
{
    // The introduction tween is started outside the opening scope, so clearing the scope is not
    // enough and it is killed by itself.
    opening.Clear();
    introduction.Kill();
    groupGrid->DestroyChildren();
    choiceCardParent->DestroyChildren();
    MenuGroup::Close();
}

void Menu_PackOpening::SetStage(Stage next)
{
    stage = next;
    // Relies on the order of the enum: Waiting, PreOpen and Explosion come first. During Waiting
    // the group is active, but the pack has an alpha of 0.
    groupPreOpen->SetActive(stage <= Stage::Explosion);
    groupChoice->SetActive(stage == Stage::Choice);
    groupShowoff->SetActive(stage == Stage::Showoff);
    groupGrid->SetActive(stage == Stage::Grid);
    // Taps count only in these two stages, so neither the tearing nor the choice can be tapped
    // past.
    btnNext->SetActive(stage == Stage::PreOpen || stage == Stage::Showoff);
    // Each stage change overwrites the hint, so a caller with a text of its own must set it
    // afterwards.
    txtHint->SetText(stage == Stage::PreOpen ? "Tap to open" : stage == Stage::Choice ? "Choose one to keep" : "");
    RefreshButtons();
}

// Depends on currentReward, rewards and isPickDue as well as on the stage, so it has to run again
// when these change within a stage, as PlayShowoff does. While a pick is due neither button is
// shown.
void Menu_PackOpening::RefreshButtons()
{
    // A teased pack has no grid after it, so there the showoff of the last reward already counts
    // as the end. With one reward, index 0 gives 0 + 1 >= 1.
    const bool hasSeenAll = stage == Stage::Grid ||
                            (stage == Stage::Showoff && IsTeased() && currentReward + 1 >= Count(rewards)) ||
                            rewards.empty();
    // Until the tutorial has taught the squad update, it is the only way on when it is offered.
    const bool isSquadOffered = stage != Stage::Waiting && !isPickDue && CanUpdateSquad();
    const bool isSquadTaught =
        ZBMainData::file->progressData.HasFinishedTutorialStep(TutorialProgress::GetSeriesReward);
    btnSquad->SetActive(isSquadOffered);

    // Until then it is a quiet way past the show.
    btnContinue->SetActive(stage != Stage::Waiting && !isPickDue && (!isSquadOffered || isSquadTaught));
    btnContinue->SetText(hasSeenAll ? "Continue" : "Skip");
    btnContinue->box = hasSeenAll ? theme::ButtonBox(theme::color::good) : theme::PanelBox();
    btnContinue->GetLabel()->SetColor(hasSeenAll ? theme::color::onBright : theme::color::quiet);
}

// Such a pack opens without a tap, and closes after its showoff instead of going on to the grid.
// The flag on the pack is not enough: it must list exactly one item, and that item must be marked
// too.
bool Menu_PackOpening::IsTeased() const
{
    const ZBPack& pack = *parameters.pack;
    return pack.teaseCard && Count(pack.items) == 1 && pack.items.front().teaseItem;
}

bool Menu_PackOpening::CanUpdateSquad() const
{
    constexpr int eleven = 11;
    // After a pick rewards holds only the card that was kept, so a choice pack is judged by that
    // card and not by those turned down.
    const bool hasCricketer = std::ranges::count(rewards, ZBReward::eRewardType::cricketer, &ZBReward::rewardType) > 0;
    return hasCricketer && Count(Squad().cricketersList) >= eleven &&
           !ZBMainData::file->progressData.IsOnTutorialStep(TutorialProgress::GoToSquadToSwap);
}

// Needs the Thrill values to be in rising order. Without rewards it gives Plain, which adds
// nothing to the strain if its value is 0.
Thrill Menu_PackOpening::BestThrill() const
{
    Thrill best = Thrill::Plain;
    for (const ZBReward& reward : rewards)
        best = std::max(best, ThrillOf(reward));
    return best;
}

void Menu_PackOpening::LayoutVisuals()
{
    const std::string picture = parameters.pack->GetPackTexture();
    for (const auto& image : {packCover, packTop, packBody, packCoverWhenShowOff}) {
        image->KillTweens();
        image->SetPicture(picture.empty() ? art::card::back : picture);
    }
    // The same elements serve one opening after another, so the cover and its pieces are put back
    // as they were before the last tear.
    packCover->SetActive(true);
    packTop->SetActive(false);
    packBody->SetActive(false);
    packHolder->KillTweens();
    packHolder->SetAngle(0);
    // Keeps the pack unseen until the inventory has been answered and StartRestOfSequence sets it
    // back to 1.
    packHolder->alpha = 0;
    txtPackName->SetText(parameters.pack->name);
    squadUpdate->SetActive(false);
    prizeStage->SetLight(theme::color::info, 1.15f);
    currentReward = -1;
    SetStage(Stage::Waiting);
}

void Menu_PackOpening::StartRestOfSequence()
{
    // The totals grow only as showoffs call back, so an opening that skips the sequence ends with
    // zero in both.
    queueCoinShowerCash = queueCoinShowerGem = 0;
    std::vector<std::string> cards;
    for (const ZBReward& reward : rewards)
        cards.push_back(reward.ToString());
    ZBAnalytics::TrackEvent("OpenPack", {{"pack", parameters.pack->id}, {"cards", Join(cards, "|")}});

    // A choice cannot be made unseen.
    if (parameters.skipSequence && !isPickDue) {
        FinishedOpeningPack();
        return;
    }

    SetStage(Stage::PreOpen);
    packHolder->alpha = 1;
    packHolder->SetLocalScale(1);
    // The slide and the pulse that follows it share one handle, so a single Kill in StartOpening
    // or Close stops whichever is running.
    introduction = ui::SlideIn(*packHolder, {0, -900}, introductionSeconds).SetEase(Ease::OutBack).OnComplete([this] {
        if (IsTeased()) {
            StartOpening();
            return;
        }
        ZBMenuAudio::PackIntro();
        prizeStage->Burst(Thrill::Plain);
        introduction = ui::Pulse(*packHolder, 0.04f);
    });
}

void Menu_PackOpening::ClickNext()
{
    if (stage == Stage::PreOpen) {
        // A tap while the pack is still sliding in is ignored, since its offset is not yet zero.
        if (packHolder->Offset() == Vec2(0))
            StartOpening();
        return;
    }
    if (stage != Stage::Showoff || currentReward >= Count(rewards))
        return;
    // The first tap only brings a running showoff to its end, and the next one moves on.
    if (showoff->IsPlaying()) {
        showoff->SkipToEnd();
        return;
    }

    // With 3 rewards the index goes 0, 1, 2, and the tap after the last makes it 3, which leads to
    // the grid or ends a teased pack.
    if (++currentReward < Count(rewards))
        PlayShowoff();
    else if (IsTeased())
        FinishedOpeningPack();
    else
        ShowGrid();
}

void Menu_PackOpening::StartOpening()
{
    // The pulse also works on the holder that PoseExplosion is about to turn and scale, so it has
    // to stop first.
    introduction.Kill();
    SetStage(Stage::Explosion);
    ZBMenuAudio::Play(art::Sfx::WindUp);

    const float strain = strainSeconds + strainSecondsPerThrill * static_cast<float>(BestThrill());
    Tween::Run(opening, strain, [this](float progress) { PoseExplosion(progress); })
        .SetEase(Ease::Linear)
        .OnComplete([this] { TearPack(); });
    // Timed to the end of the tear, which TearPack starts once the strain is over. A strain of
    // 0.85 seconds brings the next stage after 0.85 + 0.45 = 1.3.
    Menus().DelayBlock(strain + tearSeconds, opening.Guard([this] {
        if (isPickDue)
            ShowChoice();
        else
            ShowShowoff();
    }));
}

void Menu_PackOpening::PoseExplosion(float progress)
{
    // Squaring the progress inside the sine makes the shaking quicken, while the factor outside
    // widens it up to 6. Halfway, sin(11.25) * 6 * 0.5 is about -2.9. The last factor is 0 at the
    // end, so the pack is upright when it tears.
    packHolder->SetAngle(std::sin(progress * progress * 45) * 6 * progress * (progress < 1));
    packHolder->SetLocalScale(1 + 0.14f * progress * progress);
    // Starts from the colour and the 1.15 that LayoutVisuals set, so the light does not jump, and
    // ends at 1.55.
    prizeStage->SetLight(Lerp(theme::color::info, theme::color::text, progress), 1.15f + 0.4f * progress);
}

void Menu_PackOpening::TearPack()
{
    ZBMenuAudio::PackOpenBegin();
    prizeStage->Burst(Thrill::Great);
    packCover->SetActive(false);
    packTop->SetActive(true);
    packBody->SetActive(true);
    // Each part has its own easing here, so the tween that drives it is linear. The holder fades
    // over the last 30%: at 0.85 its alpha is (0.85 - 1) / (0.7 - 1) = 0.5.
    const auto pose = [this](float progress) {
        packTop->SetOffset(Vec2(520, -420) * Eased(Ease::OutQuad, progress));
        packTop->SetAngle(70 * progress);
        packBody->SetOffset({0, 800 * Eased(Ease::InBack, progress)});
        packHolder->alpha = InverseLerp(1, 0.7f, progress);
    };
    // Puts the pieces in place at once, as they may still hold the offsets and angle of an earlier
    // tear.
    pose(0);
    Tween::Run(opening, tearSeconds, pose).SetEase(Ease::Linear);
}

void Menu_PackOpening::ShowChoice()
{
    ZBMenuAudio::PackCelebrate();
    SetStage(Stage::Choice);
    prizeStage->SetLight(ColorOf(BestThrill()), 1.3f);
    // The first reward speaks for all of them. There is one, since a pick is due only when rewards
    // is not empty.
    txtLoan->SetActive(rewards.front().rewardSubtype == ZBReward::loanSubtype);

    const std::vector<UIPlayerCard*> cards = DealCards(*choiceCardParent, Count(rewards));
    for (int i = 0; i < Count(cards); ++i) {
        UIPlayerCard* card = cards[i];
        card->name = "choiceCard";
        card->SetReward(rewards[i], true);
        card->ShowCover();
        // The reward is captured as a copy, because a pick replaces the rewards list.
        card->SetOnClick([this, reward = rewards[i]] { OnChoiceClicked(reward); });
        // A card cannot be picked before it has been turned over.
        card->SetInteractive(false);
        ui::SlideIn(*card, {0, 900}).SetDelay(0.08f * i);
        // Cards turn at 1, 1.5, 2 seconds and so on. The timer belongs to the card's own scope
        // because it holds a bare pointer, and an early pick destroys cards that are still waiting
        // to turn.
        card->scope.After(firstChoiceDelay + choiceInterval * i, [card] {
            ZBMenuAudio::PackShowoff();
            card->AnimateReveal();
            card->SetInteractive(true);
        });
    }
}

// Takes the reward by value, since the clicked card and the handler that holds its copy are
// destroyed in here.
void Menu_PackOpening::OnChoiceClicked(ZBReward reward)
{
    // Clears the flag as it reads it, so onPick runs at most once for each opening however many
    // cards are tapped.
    if (!std::exchange(isPickDue, false))
        return;
    Invoke(parameters.onPick, reward);
    rewards = {std::move(reward)};
    choiceCardParent->DestroyChildren();
    ShowShowoff();
}

void Menu_PackOpening::ShowShowoff()
{
    // Set before the stage, because RefreshButtons reads it to tell whether a teased pack is at
    // its last card.
    currentReward = 0;
    if (rewards.empty()) {
        ShowGrid();
        txtHint->SetText("This pack was empty");
        return;
    }
    SetStage(Stage::Showoff);
    PlayShowoff();
}

// Needs currentReward to be a valid index. The counter shows what is still to come: the first of 3
// rewards leaves 3 - 0 - 1 = 2, and at the last one the small pack is hidden.
void Menu_PackOpening::PlayShowoff()
{
    const int cardsLeft = Count(rewards) - currentReward - 1;
    packLeft->SetActive(cardsLeft > 0);
    txtCardsLeft->SetText(std::to_string(cardsLeft));
    ui::Punch(*packLeft);
    txtHint->SetText("");
    RefreshButtons();

    const ZBReward& reward = rewards[currentReward];
    // Coins are added when the showoff calls back and not when it starts, so a reward passed over
    // with Skip does not join the shower.
    showoff->Play(reward, [this, reward] {
        ZBMenuAudio::PackShowoff();
        txtHint->SetText("Tap to continue");
        if (IsCurrency(reward, CurrencyType::GD))
            queueCoinShowerGem += reward.value;
        else if (IsCurrency(reward, CurrencyType::CR))
            queueCoinShowerCash += reward.value;
    });
}

void Menu_PackOpening::ShowGrid()
{
    constexpr float dealSeconds = 0.5f;
    ZBMenuAudio::PackCelebrate();
    SetStage(Stage::Grid);
    prizeStage->SetLight(ColorOf(BestThrill()), 1.3f);
    prizeStage->Burst(Thrill::Plain);

    const std::vector<UIPlayerCard*> cards = DealCards(*groupGrid, Count(rewards));
    for (int i = 0; i < Count(cards); ++i) {
        cards[i]->SetReward(rewards[i], true);
        // The whole deal starts within half a second whatever the number of cards: 10 cards begin
        // 0.05 apart, the last at 0.45.
        ui::PopIn(*cards[i]).SetDelay(dealSeconds * i / Count(cards));
    }
}

void Menu_PackOpening::UpdateSquad()
{
    // Has to be read before the recommended squad is applied, or there would be no rise to
    // measure.
    const int before = Squad().GetOvr();
    Squad().ApplyRecommendedSquad();
    const int after = Squad().GetOvr();
    const bool hasImproved = after > before;

    ui::FadeIn(*squadUpdate);
    squadLevelUp->SetActive(hasImproved);
    if (hasImproved) {
        txtSquadUpdateText->SetText(std::to_string(before));
        // The count ends after 0.3 + 0.6 = 0.9 seconds, well inside the 2.2 that the banner stays
        // before the screen finishes.
        ui::CountTo(*txtSquadUpdateLevelText, before, after, 0.6f).SetDelay(0.3f).OnComplete([this] {
            ui::Punch(*txtSquadUpdateLevelText, 0.4f);
            prizeStage->Burst(Thrill::Rare);
            ZBMenuAudio::UpgradeSuccess();
        });
    } else {
        ZBMenuAudio::Positive();
    }
    ZBAnalytics::TrackEvent("PackOpen_UpdateSquad");
    Menus().DelayBlock(hasImproved ? squadLevelUpSeconds : squadUpdateSeconds,
                       opening.Guard([this] { FinishedOpeningPack(); }));
}

void Menu_PackOpening::FinishedOpeningPack()
{
    // The continuation may open this screen again, for another pack.
    const Action onComplete = std::exchange(parameters.onComplete, {});
    // These are copied out for the same reason: another opening would reset the totals and replace
    // the rewards.
    const int gold = queueCoinShowerGem;
    const int cash = queueCoinShowerCash;
    const auto quest =
        std::ranges::find_if(rewards, [](const ZBReward& reward) { return IsCurrency(reward, CurrencyType::QuestXP); });
    const int questXP = quest == rewards.end() ? 0 : quest->value;

    Log::Info("Finished opening pack!");
    // Closed before the continuation runs, so that a screen it opens anew is not shut again.
    Menus().menuSystem->CloseMenu(Type());
    Log::Info("Is onComplete true? {}", FormatBool(onComplete != nullptr));
    Invoke(onComplete);

    Menus().Shower(CurrencyType::GD, gold);
    Menus().Shower(CurrencyType::CR, cash);
    // Hangs on the screen's scope and not on opening, which Close and the next Open clear.
    scope.After(questShowerDelay, [questXP] { Menus().Shower(CurrencyType::QuestXP, questXP); });
}

} // namespace luminars
