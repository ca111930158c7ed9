#pragma once

#include "art/pictures/picture_names.h"
#include "art/theme.h"
#include "core/zb_main_data.h"
#include "menus/menu_system_controller.h"

// What the squad's screens share: a page with a tall panel at its right, and two questions.

namespace luminars::squad_page {

inline constexpr float sideWidth = 640;
inline constexpr float top = theme::topBarHeight + theme::gap;
// Round what is left of the screen beside the panel.
inline constexpr ui::Insets mainInsets{theme::margin, top, theme::margin + sideWidth + theme::gap, theme::margin};

template <class T>
ui::Piece<T> AtSide(ui::Piece<T> panel)
{
    return panel.Span(ui::anchor::topRight, ui::anchor::bottomRight)
        .Width(sideWidth)
        .Margin({0, top, theme::margin, theme::margin});
}

// A floodlit ground to stand something on.
template <class... Children>
ui::Piece<ui::Element> Ground(Children&&... children)
{
    return ui::Stack(ui::Picture(art::picture::stadium)
                         .Fit(ui::Fit::Cover)
                         .With([](ui::Image& image) { image.cornerRadius = theme::radius; })
                         .Cover(),
                     children...)
        .Clip();
}

// Keeps a page's title readable against the floodlights of the 3D scene.
inline ui::Piece<ui::Element> TitleShade()
{
    constexpr float height = 460;
    return ui::Box({.color = theme::color::deep, .gradient = theme::color::deep.WithAlpha(0)})
        .Span(ui::anchor::topLeft, ui::anchor::topRight)
        .Height(height);
}

inline void AskToPromote(const Cricketer* cricketer, Action onPromoted)
{
    if (!cricketer || ZBMainData::file->mySquad.IsSquadFull())
        return;
    Menus().Question("promote player", "Promote player to main squad?", [=] {
        ZBMainData::file->mySquad.PromoteCricketerFromBench(*cricketer);
        Invoke(onPromoted);
    });
}

inline void AskToRemove(const CricketerModified& cricketer, Action onAccept, Action onDecline = {})
{
    Menus().Question("warning", cricketer.FullName() + " will be removed from your squad permanently.",
                     std::move(onAccept), std::move(onDecline));
}

} // namespace luminars::squad_page
