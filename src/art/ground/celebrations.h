#pragma once

#include "engine/ui/element.h"

// Light and confetti for the interface. Each is laid out like any element and never blocks the pointer.

namespace luminars::art {

// Rays that turn slowly about its centre, over a glow, with sparks that drift outwards: the light behind a prize.
class Radiance : public ui::Element {
public:
    explicit Radiance(Color color = Color::White());

    Color GetColor() const override { return color; }
    void SetColor(Color newColor) override { color = newColor; }
    // A flash, a ring and a spray of sparks, as a pack bursts or a card turns over.
    void Flare();

protected:
    void Paint(ui::Painter& painter) override;

private:
    void Update() override;

    Color color;
    float time = 0;
    std::optional<float> flareTime;
};

// Paper that is shot up from its bottom corners and flutters down. It shows nothing until it is fired.
class ConfettiCannon : public ui::Element {
public:
    ConfettiCannon();

    void Fire();

protected:
    void Paint(ui::Painter& painter) override;

private:
    void Update() override;

    std::optional<float> time;
};

} // namespace luminars::art
