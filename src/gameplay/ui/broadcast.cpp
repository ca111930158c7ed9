/*
 * Builds the pieces that the match's panels are put together from, out of theme styles, and holds
 * no state of its own. The piece functions return elements for the caller to place and bind.
 * Entrance turns a list of arrivals into one clip, which works out each element's fade, offset and
 * scale afresh from the time it is given. The name functions accept null, so callers can pass on
 * whatever cricketer they have.
 */
#include "gameplay/ui/broadcast.h"

#include "core/cricketer.h"

namespace luminars::broadcast {

ui::Piece<ui::Element> Plate(theme::Hue hue)
{
    return ui::Row().Box(theme::PanelBox(hue)).Padding({theme::gap, theme::smallGap});
}

ui::Piece<ui::Element> Shade(float top, float bottom)
{
    const Color shade = theme::color::background;
    return ui::Box({.color = shade.WithAlpha(top), .gradient = shade.WithAlpha(bottom)}).Cover();
}

ui::Piece<ui::Label> Numeral(std::string text, float size)
{
    return theme::Display(std::move(text)).TextSize(size).CenterText();
}

ui::Piece<ui::Element> Figure(ui::Child value, std::string name, Handle<ui::Label>* keptName)
{
    auto caption = theme::Caption(std::move(name)).OneLine();
    if (keptName)
        *keptName = Handle<ui::Label>(*caption);
    return ui::Column(value, std::move(caption)).Gap(0).CenterItems();
}

ui::Piece<ui::Label> Tag(std::string text, Color fill)
{
    return theme::Subheading(std::move(text))
        .Tint(theme::color::onBright)
        .CenterText()
        .Box({.color = fill, .radius = 10})
        .Padding({20, 6});
}

// Delays of 0, 0.15 and 0.45 give a clip of 0.85 seconds, and an empty list gives one of 0.
Animation::Clip Entrance(std::vector<Arrival> arrivals, std::string name)
{
    constexpr float seconds = 0.4f;
    float length = 0;
    for (const Arrival& arrival : arrivals)
        length = std::max(length, arrival.delay + seconds);

    return {std::move(name), length, [arrivals = std::move(arrivals), length](float time) {
                for (const auto& [element, from, delay, fromScale] : arrivals) {
                    // From the clip's length on, progress is exactly 1, so rounding cannot leave
                    // the last element just short of its place.
                    const float progress = time >= length ? 1 : Clamp01((time - delay) / seconds);
                    element->alpha = Clamp01(progress * 3);
                    element->SetOffset(from * (1 - Eased(Ease::OutQuart, progress)));
                    // OutBack runs past its end before settling, so an element that shrinks from 3
                    // dips a little under 1 first.
                    element->SetLocalScale(1 + (fromScale - 1) * (1 - Eased(Ease::OutBack, progress)));
                }
            }};
}

std::string PrefName(const Cricketer* cricketer)
{
    return cricketer ? cricketer->PrefName() : "";
}

std::string FullName(const Cricketer* cricketer)
{
    return cricketer ? cricketer->FullName() : "";
}

std::string HowOutText(ZBBatter::HowOut howOut, const std::string& bowler, const std::string& fielder)
{
    switch (howOut) {
    case ZBBatter::HowOut::Bowled:
        return "b " + bowler;
    case ZBBatter::HowOut::Caught:
        return fielder == bowler ? "c & b " + bowler : "c " + fielder + " b " + bowler;
    case ZBBatter::HowOut::Stumped:
        return "st " + fielder + " b " + bowler;
    case ZBBatter::HowOut::RunOut:
        return "run out " + fielder;
    case ZBBatter::HowOut::NotOut:
        break;
    }
    return "not out";
}

} // namespace luminars::broadcast
