#pragma once

#include "engine/gfx/environment.h"
#include "engine/gfx/gl.h"
#include "engine/gfx/material.h"

#include <span>

namespace luminars::gfx {

class View;

// The program for one kind of material. There is one for each combination of features, so that none pays for what it
// does not use, and light is worked out per vertex unless the surface is glossy.
class SurfaceShader {
public:
    static const SurfaceShader& For(const Material& material, bool skinned);

    explicit SurfaceShader(const std::string& features);

    void Use(const View& view, const Environment& environment) const;
    void SetMaterial(const Material& material) const;
    void SetPlacement(const Mat4& toWorld, std::span<const Mat4> bones) const;

private:
    Program program;
    GLint worldToClip, eye, towardsSun, lights, color, uvTransform, gloss, doubleSided, toWorld, normalToWorld, bones;
};

// Fills whatever nothing else has been drawn on.
void DrawSky(const Sky& sky, const View& view);

} // namespace luminars::gfx
