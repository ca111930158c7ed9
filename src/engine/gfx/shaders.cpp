/*
 * Chooses, builds and feeds the GL programs for surfaces and the sky. SurfaceShader::For turns a
 * material into a set of switches and compiles the shared sources once for each set that comes up.
 * Use must come before SetMaterial and SetPlacement, since uniforms go to whichever program is
 * current. Colour is multiplied by alpha on its way through the blended shaders, so light added
 * later is scaled by alpha as well.
 */
#include "engine/gfx/shaders.h"

#include "engine/gfx/skeleton.h"
#include "engine/gfx/view.h"

#include <array>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>
#include <memory>

namespace luminars::gfx {
namespace {

// Goes into both stages, as glossy surfaces are lit per fragment and other lit ones per vertex. A
// surface edge-on to the sun still gets 0.25 / 1.25 = 0.2 of it, and the light ends where the dot
// product reaches -0.25. An upright wall gets half sky and half ground.
constexpr const char* lightingSource = R"(
uniform vec3 towardsSun;
uniform vec3 lights[4]; // Sun, sky, ground and rim.

vec3 Diffuse(vec3 normal)
{
    // The sun wraps a little way round, which softens the edge of the shade on few triangles.
    float sun = clamp((dot(normal, towardsSun) + 0.25) / 1.25, 0.0, 1.0);
    return mix(lights[2], lights[1], normal.y * 0.5 + 0.5) + lights[0] * sun;
}

vec3 Rim(vec3 normal, vec3 toEye)
{
    float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    // Level surfaces get none, or the ground would fade towards the horizon.
    return lights[3] * edge * edge * edge * (1.0 - normal.y * normal.y);
}
)";

// Each column of a bone's mat3x4 holds one row of its matrix, which is why vectors stand on the
// left of `skin`. A blend of 0 follows the first bone alone, and 1 the second.
constexpr const char* surfaceVertexSource = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec2 inBones;
layout(location = 5) in float inBoneBlend;

uniform mat4 worldToClip;
uniform mat4 toWorld;
uniform mat3 normalToWorld;
uniform vec3 eye;
uniform vec4 color;
uniform vec4 uvTransform;
uniform bool doubleSided;
#if SKINNED
uniform mat3x4 bones[MAX_BONES];
#endif

out vec4 tint;
#if TEXTURED
out vec2 uv;
#endif
#if GLOSSY
out vec3 surfaceNormal;
out vec3 surfaceToEye;
#elif LIT
out vec3 rim;
#endif

void main()
{
    vec3 position = inPosition;
    vec3 normal = inNormal;
#if SKINNED
    mat3x4 skin = bones[int(inBones.x)] * (1.0 - inBoneBlend) + bones[int(inBones.y)] * inBoneBlend;
    position = vec4(position, 1.0) * skin;
    normal = vec4(normal, 0.0) * skin;
#endif
    vec4 world = toWorld * vec4(position, 1.0);
    gl_Position = worldToClip * world;

    tint = inColor * color;
#if BLENDED
    tint.rgb *= tint.a;
#endif
#if TEXTURED
    uv = inUv * uvTransform.xy + uvTransform.zw;
#endif
#if LIT
    vec3 toEye = normalize(eye - world.xyz);
    normal = normalize(normalToWorld * normal);
    if (doubleSided && dot(normal, toEye) < 0.0)
        normal = -normal;
#if GLOSSY
    surfaceNormal = normal;
    surfaceToEye = toEye;
#else
    tint.rgb *= Diffuse(normal);
    rim = Rim(normal, toEye);
#endif
#endif
}
)";

// For cutouts, dividing by alpha takes it back out of the texel's colour: 0.3 at alpha 0.6 becomes
// 0.5. The floor of 0.5 keeps faint texels from blowing up. Gloss makes a highlight both tighter
// and stronger: 0.5 gives a power of 42 and a strength of 0.8.
constexpr const char* surfaceFragmentSource = R"(
uniform sampler2D picture;
uniform float gloss;

in vec4 tint;
#if TEXTURED
in vec2 uv;
#endif
#if GLOSSY
in vec3 surfaceNormal;
in vec3 surfaceToEye;
#elif LIT
in vec3 rim;
#endif
out vec4 result;

void main()
{
    result = tint;
#if TEXTURED
    vec4 texel = texture(picture, uv);
#if CUTOUT
    texel.rgb /= max(texel.a, 0.5);
#endif
    result *= texel;
#endif
#if CUTOUT
    if (result.a < 0.5)
        discard;
#endif
#if !BLENDED
    result.a = 1.0;
#endif
#if GLOSSY
    vec3 normal = normalize(surfaceNormal);
    vec3 toEye = normalize(surfaceToEye);
    float highlight = pow(max(dot(normal, normalize(toEye + towardsSun)), 0.0), 12.0 + 60.0 * gloss);
    result.rgb = result.rgb * Diffuse(normal) + (Rim(normal, toEye) + lights[0] * highlight * gloss * 1.6) * result.a;
#elif LIT
    result.rgb += rim * result.a;
#endif
}
)";

// The corners are (-1, -1), (3, -1) and (-1, 3), worked out from the vertex number, so no vertex
// data is needed.
constexpr const char* skyVertexSource = R"(
uniform mat3 clipToDirection;
out vec3 direction;

void main()
{
    // One triangle that covers the picture, as far away as can be.
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    direction = clipToDirection * vec3(corner, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// The colour leaves the horizon quickly and settles gently: halfway up the span, the share is
// already 0.5 * 1.5 = 0.75.
constexpr const char* skyFragmentSource = R"(
uniform vec3 colors[3]; // Zenith, horizon and ground.
uniform float steepness;
in vec3 direction;
out vec4 result;

void main()
{
    float height = direction.y * inversesqrt(dot(direction, direction)) * steepness;
    float share = min(abs(height), 1.0);
    result = vec4(mix(colors[1], height > 0.0 ? colors[0] : colors[2], share * (2.0 - share)), 1.0);
}
)";

// Fills an array of vec3 from its first element and drops alpha. The list must not be empty, as
// the address of its first value is taken.
void SetColors(GLint location, std::initializer_list<Color> colors)
{
    std::vector<Vec3> values;
    for (const Color& color : colors)
        values.emplace_back(color.r, color.g, color.b);
    glUniform3fv(location, Count(values), glm::value_ptr(values.front()));
}

} // namespace

const SurfaceShader& SurfaceShader::For(const Material& material, bool skinned)
{
    const std::array<std::pair<const char*, bool>, 6> features{{
        {"SKINNED", skinned},
        {"TEXTURED", material.texture != nullptr},
        {"LIT", material.lit},
        {"GLOSSY", material.lit && material.gloss > 0},
        {"CUTOUT", material.blend == Blend::Cutout},
        {"BLENDED", material.blend == Blend::Alpha || material.blend == Blend::Additive},
    }};
    // Reads the switches as binary digits, the first being the highest. Skinned and lit alone give
    // 101000, which is 40, and six switches stay below the 64 slots.
    size_t combination = 0;
    for (const auto& [name, isOn] : features)
        combination = 2 * combination + isOn;

    static std::array<std::unique_ptr<SurfaceShader>, 1 << features.size()> shaders;
    if (!shaders[combination]) {
        std::string definitions = fmt::format("#define MAX_BONES {}\n", Skeleton::maxBones);
        // Switches that are off are defined too, as 0, because GLSL ES does not accept an
        // undefined name in #if.
        for (const auto& [name, isOn] : features)
            definitions += fmt::format("#define {} {:d}\n", name, isOn);
        shaders[combination] = std::make_unique<SurfaceShader>(definitions);
    }
    return *shaders[combination];
}

SurfaceShader::SurfaceShader(const std::string& features)
    : program(features + lightingSource + surfaceVertexSource, features + lightingSource + surfaceFragmentSource),
      worldToClip(program.Uniform("worldToClip")), eye(program.Uniform("eye")),
      towardsSun(program.Uniform("towardsSun")), lights(program.Uniform("lights")), color(program.Uniform("color")),
      uvTransform(program.Uniform("uvTransform")), gloss(program.Uniform("gloss")),
      doubleSided(program.Uniform("doubleSided")), toWorld(program.Uniform("toWorld")),
      normalToWorld(program.Uniform("normalToWorld")), bones(program.Uniform("bones"))
{
}

void SurfaceShader::Use(const View& view, const Environment& environment) const
{
    program.Use();
    glUniformMatrix4fv(worldToClip, 1, GL_FALSE, glm::value_ptr(view.worldToClip));
    glUniform3fv(eye, 1, glm::value_ptr(view.position));
    glUniform3fv(towardsSun, 1, glm::value_ptr(Normalized(environment.towardsSun)));
    // The order must match the indices that Diffuse, Rim and the highlight use.
    SetColors(lights, {environment.sunlight, environment.skylight, environment.groundlight, environment.rimlight});
}

void SurfaceShader::SetMaterial(const Material& material) const
{
    glUniform4f(color, material.color.r, material.color.g, material.color.b, material.color.a);
    glUniform4f(uvTransform, material.uvScale.x, material.uvScale.y, material.uvOffset.x, material.uvOffset.y);
    glUniform1f(gloss, material.gloss);
    glUniform1i(doubleSided, material.doubleSided);
    if (material.texture)
        material.texture->Bind();
}

// A program chosen as skinned needs a skin on each call, or it keeps the bones of the one before.
// A skin may hold at most Skeleton::maxBones matrices.
void SurfaceShader::SetPlacement(const Mat4& matrix, std::span<const Mat4> skin) const
{
    glUniformMatrix4fv(toWorld, 1, GL_FALSE, glm::value_ptr(matrix));
    if (normalToWorld >= 0) {
        // The inverse transpose keeps normals square to surfaces under uneven scale. Stretched to
        // twice its width, a slope with normal (1, 1, 0) gets (0.5, 1, 0), where the plain matrix
        // would give (2, 1, 0).
        const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
        glUniformMatrix3fv(normalToWorld, 1, GL_FALSE, glm::value_ptr(forNormals));
    }
    if (skin.empty())
        return;
    // Three rows a bone is what lets the largest skeleton fit in the least that GL ES 3 promises.
    std::array<glm::mat3x4, Skeleton::maxBones> rows;
    // Transposing turns rows into columns, and the cut to three drops the bottom row, which is 0,
    // 0, 0, 1 for a bone that only turns and moves.
    for (size_t i = 0; i < skin.size(); ++i)
        rows[i] = glm::mat3x4(glm::transpose(skin[i]));
    glUniformMatrix3x4fv(bones, Count(skin), GL_FALSE, glm::value_ptr(rows.front()));
}

void DrawSky(const Sky& sky, const View& view)
{
    static const Program program(skyVertexSource, skyFragmentSource);
    static const GLint clipToDirection = program.Uniform("clipToDirection");
    static const GLint colors = program.Uniform("colors");
    static const GLint steepness = program.Uniform("steepness");

    // Undoes the projection, to find the direction seen at each point of the picture. With a scale
    // of 2, the right edge of a centred view lies 0.5 across for 1 ahead. The third column takes
    // off the shift of a view that is not centred.
    const Vec3 across = view.right / view.projection[0][0];
    const Vec3 upwards = view.up / view.projection[1][1];
    const glm::mat3 directions(across, upwards,
                               view.forward - across * view.projection[2][0] - upwards * view.projection[2][1]);
    program.Use();
    glUniformMatrix3fv(clipToDirection, 1, GL_FALSE, glm::value_ptr(directions));
    SetColors(colors, {sky.zenith, sky.horizon, sky.ground});
    // Makes the height reach 1 at the span's angle: 30 degrees gives 1 / 0.5 = 2. The lower clamp
    // keeps the sine away from zero.
    glUniform1f(steepness, 1 / std::sin(Radians(Clamp(sky.spanDegrees, 1, 90))));

    glEnable(GL_DEPTH_TEST);
    // The sky is tested against depth but leaves none of its own. These settings stay as they are
    // on return, so whatever draws next must set its own.
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace luminars::gfx
