#pragma once

#include "art/figure/cricketer_creator.h"
#include "art/figure/figure_model.h"

namespace luminars::art {

// Everything about a figure but its pose.
struct Outfit {
    Equipment equipment;
    bool hasShoes = true;
    Color pads = Color::Rgb(0xF4F1E6);
    Color helmet = Color::Rgb(0x1C2D5C);
    Color cap = Color::Rgb(0x1C2D5C);

    // A colour that does not parse stays as it was.
    void Tint(const ZBKit& kit);
};

// Adds a figure to a list, which must be drawn while `bones` lasts.
void SubmitFigure(gfx::DrawList& list, const Outfit& outfit, ZBKitCreator& kit, Detail detail, const Mat4& toWorld,
                  std::span<const Mat4> bones);

// Draws a CricketerCreator and its shadow, in as much detail as its size in the picture deserves.
class FigureRenderer : public gfx::Renderer {
public:
    explicit FigureRenderer(CricketerCreator& figure) : figure(figure) {}

    void Submit(gfx::DrawList& list) override;

    Outfit outfit;

private:
    void SubmitShadow(gfx::DrawList& list, Detail detail) const;

    CricketerCreator& figure;
};

} // namespace luminars::art
