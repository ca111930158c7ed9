/*
 * Plays a shower in two waves: icons pop up one after another around the start, then set off one
 * after another for the end. StartShower works out both times for each icon, takes a hidden one
 * from the pool through GetGem, and hides it again when its sequence is done, which is what
 * returns it to the pool. Arrivals are reported by a timer beside the sequence, not by the
 * sequence itself.
 */
#include "menus/shower_controller.h"

#include "art/pictures/picture_names.h"
#include "core/currency_type.h"
#include "engine/base/random.h"
#include "engine/ui/ui.h"
#include "menus/menu_system_controller.h"
#include "menus/menu_top_bar.h"

#include <glm/gtc/constants.hpp>

namespace luminars {
namespace {

constexpr float gemSize = 72;
constexpr float timeToFly = 1.1f;
// Over these times a large shower appears, and sets off.
constexpr float delayPerGem = 0.33f;
constexpr float reachDestinationDelayPerGem = 0.5f;
constexpr float burstSeconds = 0.3f;
constexpr float fadeSeconds = 0.3f;
constexpr float startScale = 0.2f;
constexpr float coinScale = 1;
// Half the width and half the height of the ellipse that the icons burst into.
constexpr Vec2 burstRadii{150, 200};

float GetRandomTimeToFly()
{
    // Gives about 1.03 to 1.18 seconds. Each axis of a flight draws its own time, so the two may
    // end slightly apart.
    return timeToFly * Random::Cosmetic().Range(0.935f, 1.075f);
}

Vec2 CalculateOffsetFromStartPosition()
{
    const float angle = Random::Cosmetic().Range(0.0f, glm::two_pi<float>());
    // The square root spreads the points evenly over the area instead of crowding them at the
    // middle: a draw of 0.25 gives half the radius, and the inner half holds a quarter of the
    // area.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Random::Cosmetic().Value()) * burstRadii;
}

// Along one axis only, so that the paths curve.
Tween Fly(ui::Image& gem, int axis, float from, float to)
{
    // Reads the offset afresh at each step and changes one part of it, because the tween of the
    // other axis moves the same icon at the same time.
    const auto apply = [&gem, axis, from, to](float t) {
        Vec2 offset = gem.Offset();
        offset[axis] = glm::mix(from, to, t);
        gem.SetOffset(offset);
    };
    return Tween::Run(gem, GetRandomTimeToFly(), apply).SetEase(axis == 0 ? Ease::InOutQuad : Ease::InOutCubic);
}

} // namespace

ShowerController::ShowerController(CurrencyType currency) : currency(currency)
{
    ui::Edit(*this).Cover().IgnorePointer();
}

ui::Image& ShowerController::GetGem()
{
    for (const auto& gem : gems) {
        if (!gem->IsActive())
            return *gem;
    }
    return Add(ui::Picture(art::picture::Currency(currency)).Size(gemSize).CenterOn({0, 0}).BIND(gems));
}

void ShowerController::StartShower(int gemCount, Vec2 posStart, Vec2 posEnd,
                                   std::function<void(float)> onCoinReachedDestination)
{
    const int count = std::min(gemCount, MAX_GEM_COUNT);
    for (int index = 0; index < count; ++index) {
        // Few icons keep a fixed gap, while more of them share a fixed total: 4 appear 0.175
        // seconds apart, 10 only 0.033.
        const float betweenBursts = count < 5 ? 0.175f : delayPerGem / count;
        const float betweenFlights = count < 6 ? 0.1f : reachDestinationDelayPerGem / count;
        const float appears = betweenBursts * index;
        // Nothing sets off before the whole first wave has had its turn. With 10 icons the first
        // leaves at 0.43 seconds and the last at 0.88.
        const float setsOff = betweenBursts * count + betweenFlights * index + 0.1f;
        const Vec2 burst = posStart + CalculateOffsetFromStartPosition();
        // Counted on the capped number, so the last icon still reports 1: a shower of 250 flies
        // 100 icons, each worth 0.01.
        const float share = static_cast<float>(index + 1) / count;

        ui::Image& gem = GetGem();
        gem.SetActive(true);
        gem.alpha = 0;
        gem.SetLocalScale(startScale);
        gem.SetOffset(posStart);
        Tween::Sequence(gem)
            .At(appears, ui::FadeTo(gem, 1, fadeSeconds))
            .At(appears, ui::MoveTo(gem, burst, burstSeconds))
            .At(appears, ui::ScaleTo(gem, coinScale, burstSeconds))
            .At(setsOff, Fly(gem, 0, burst.x, posEnd.x))
            .At(setsOff, Fly(gem, 1, burst.y, posEnd.y))
            .At(setsOff + 0.85f * timeToFly, ui::FadeTo(gem, 0, fadeSeconds))
            .OnComplete([&gem] { gem.SetActive(false); });
        // Comes 0.99 seconds after setting off, just after the fade begins at 0.935, so the
        // counter moves as the icon vanishes into it.
        gem.whileEnabled.After(setsOff + 0.9f * timeToFly, [=] { Invoke(onCoinReachedDestination, share); });
    }
}

void ShowerController::InteruptShower()
{
    for (const auto& gem : gems) {
        // The tweens go first, since a hidden icon is free for the next shower and must not carry
        // old motion into it.
        gem->KillTweens();
        gem->SetActive(false);
    }
}

void ShowerController::Test(int gemCount)
{
    StartShower(gemCount, CanvasPosition(), Menus().topBar->PositionOf(CurrencyType::CR), {});
}

} // namespace luminars
