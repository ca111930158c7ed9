/*
 * Makes a button that looks like a player card, with its colours, name and figures all derived
 * from one number. AddPictures registers the drawings that the constructor refers to by name.
 */
#pragma once

#include "art/theme.h"
#include "engine/ui/pictures.h"

#include <fmt/format.h>

namespace luminars {

// A card about as busy as the game's, for the interface's test scene and its benchmark.
class TestCard : public ui::Button {
public:
    static void AddPictures()
    {
        // What follows the prefix in a picture's name is the colour: "Test/Frame/E3A91D" puts
        // E3A91D into the gradient. The raw string has a delimiter of its own because the fill
        // contains a parenthesis followed by a quote, which would end a plain one.
        ui::Pictures::AddSvgFamily("Test/Frame/", [](std::string_view color) {
            return fmt::format(R"svg(<svg viewBox="0 0 200 290"><linearGradient id="g" x2="0" y2="290"
                gradientUnits="userSpaceOnUse"><stop stop-color="#FFF6DA"/><stop offset="1" stop-color="#{}"/>
                </linearGradient><path d="M24 2H176Q178 22 198 24V246Q160 276 100 288Q40 276 2 246V24Q22 22 24 2Z"
                fill="url(#g)" stroke="#FFF" stroke-width="3"/></svg>)svg",
                               color);
        });
        ui::Pictures::AddSvgFamily("Test/Face/", [](std::string_view shirt) {
            return fmt::format(R"svg(<svg viewBox="0 0 130 140"><path d="M0 140Q4 88 65 84Q126 88 130 140Z" fill="#{}"/>
                <ellipse cx="65" cy="50" rx="30" ry="38" fill="#C98B5E"/>
                <path d="M33 44Q33 6 65 6T97 44Q65 26 33 44Z" fill="#1B1B22"/></svg>)svg",
                               shirt);
        });
    }

    // The number must be from 0 to 759: a negative one gives negative array indexes, and a greater
    // one overflows the shirt sum. Number 7 gets the second frame, "Westhuizen", a heading of 92
    // and "No. 8".
    explicit TestCard(int number = 0)
    {
        const char* const frames[] = {"E3A91D", "9AA9C0", "C47A45"};
        const char* const names[] = {"Okafor", "Mehra", "Westhuizen", "Tuite", "Desai"};
        const Color ink = theme::color::onBright;
        // The card's size and the face's 130 by 140 equal the viewBox of each drawing, so neither
        // is stretched. The mask keeps the shirt to six hex digits: number 1 gives 4A81DF.
        ui::Edit(*this).DesignSize(200, 290).Add(
            ui::Picture(fmt::format("Test/Frame/{}", frames[number % 3])).Cover(),
            ui::Picture(fmt::format("Test/Face/{:06X}", (0x1F62D8 + number * 0x2B1F07) & 0xFFFFFF))
                .Place(62, 36, 130, 140),
            theme::Heading(std::to_string(99 - number % 50)).Tint(ink).CenterText().Place(10, 28, 64, 60),
            ui::Icon("sports_cricket", 0, ink).Place(24, 92, 36, 36),
            ui::Box({.color = Color::White().WithAlpha(0.4f)}).Place(4, 176, 192, 44),
            theme::Subheading(names[number % 5]).TextSize(38, 32).Tint(ink).CenterText().Place(12, 176, 176, 44),
            theme::Subheading(fmt::format("No. {}", number + 1))
                .TextSize(36)
                .Tint(ink)
                .CenterText()
                .Place(12, 224, 176, 36));
    }
};

} // namespace luminars
