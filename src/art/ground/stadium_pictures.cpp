/*
 * Paints the surfaces, crowd and sky of a stadium by arithmetic instead of loading images. Hash
 * gives a repeatable value for a pair of integers, Noise blends those values smoothly, and Billows
 * sums Noise at four scales; the colour functions turn them into a colour for each uv, which
 * Generated runs over a bitmap. The crowd and the boards are drawn shape by shape on bitmaps. Each
 * texture function keeps its texture in a local static, so the painting callbacks must own, or
 * reach statically, all that they use.
 */
#include "art/ground/stadium_pictures.h"

#include "art/ground/ground_layout.h"
#include "engine/base/random.h"
#include "engine/ui/text_layout.h"

#include <array>

namespace luminars::art {
namespace {

using gfx::Bitmap;
using gfx::Texture;
using gfx::TexturePtr;

constexpr gfx::TextureOptions tiled{.repeat = true, .mipmaps = true};

// From 0 to 1, and always the same for a pair.
float Hash(int x, int y)
{
    uint32_t bits = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 13) * 0x297A2D39u;
    // The top 24 bits fit a float exactly, so dividing them by 2 to the 24th stays just below 1.
    return (bits >> 8) / 16777216.0f;
}

float SmoothStep(float from, float to, float value)
{
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

// Sums four layers, each twice as fine as the last. The weights add up to 1, so the result keeps
// to Noise's range. The period doubles with the point, so that every layer repeats over the same
// width.
float Billows(Vec2 point, int period)
{
    return 0.52f * Noise(point, period) + 0.27f * Noise(point * 2.0f, period * 2) +
           0.14f * Noise(point * 4.0f, period * 4) + 0.07f * Noise(point * 8.0f, period * 8);
}

Color Brightened(Color color, float factor)
{
    return (color * factor).WithAlpha(color.a);
}

// Painting may happen after this returns, so the callback holds copies of the size and of colorAt.
TexturePtr Generated(glm::ivec2 size, std::function<Color(Vec2 uv)> colorAt, gfx::TextureOptions options)
{
    return Texture::Painted(
        size, [=] { return Bitmap::Generate(size, colorAt); }, options);
}

// A soft-edged oval on an opaque picture, which wraps round at the sides.
void PaintOval(Bitmap& picture, Vec2 centre, Vec2 radii, Color color)
{
    const gfx::Pixel paint = gfx::Pixel::From(color);
    // Makes the edge about a pixel wide whatever the size. Near the rim, 1 minus the squared
    // distance is about twice the depth over the radius, so half the radius turns it into pixels:
    // half a pixel inside gives 0.5 + 0.4 = 0.9 cover.
    const float sharpness = std::min(radii.x, radii.y) / 2;
    const int left = static_cast<int>(centre.x - radii.x) - 1;
    const int bottom = std::min(picture.Height() - 1, static_cast<int>(centre.y + radii.y));
    for (int y = std::max(0, static_cast<int>(centre.y - radii.y)); y <= bottom; ++y) {
        const float down = (y + 0.5f - centre.y) / radii.y;
        for (int x = left; x <= centre.x + radii.x; ++x) {
            const float across = (x + 0.5f - centre.x) / radii.x;
            const float cover = Clamp01((1 - across * across - down * down) * sharpness + 0.4f);
            if (cover == 0)
                continue;
            // Adding one width before the remainder brings a column left of the picture round to
            // the right: -3 of 1024 becomes 1021. Rows do not wrap, and are clamped above.
            gfx::Pixel& pixel = picture.At((x + picture.Width()) % picture.Width(), y);
            // The step is cut towards zero and cover is at most 1, so a channel cannot pass the
            // paint's value. Alpha is left alone, hence the need for an opaque picture.
            pixel.r += static_cast<int>((paint.r - pixel.r) * cover);
            pixel.g += static_cast<int>((paint.g - pixel.g) * cover);
            pixel.b += static_cast<int>((paint.b - pixel.b) * cover);
        }
    }
}

// The pitch.

Color PitchAt(Vec2 uv)
{
    const Vec2 at = Vec2(uv.x - 0.5f, 0.5f - uv.y) * pitchPictureSize;
    // Moves every coordinate above zero, since Noise cuts towards zero and its cells would fold
    // over at negative ones.
    const Vec2 field = at + 40.0f;
    const float fine = Noise(field * Vec2(26, 11));
    const float patches = Billows(field * Vec2(1.6f, 0.7f), 256);
    // How near the point is to a worn mark, from 1 in its middle to 0 outside. Width and length
    // scale the distance, noise frays the edge, and the absolute y lets one mark serve both ends.
    const auto near = [&](float x, float z, float width, float length) {
        const float distance = glm::length((Vec2(at.x, std::abs(at.y)) - Vec2(x, z)) / Vec2(width, length));
        return 1 - SmoothStep(0.2f, 1.1f, distance + (patches - 0.5f) * 0.9f + (fine - 0.5f) * 0.5f);
    };

    // The roller leaves lines along it, and some grass survives towards the sides.
    Color color =
        Lerp(Color::Rgb(0xD3B67C), Color::Rgb(0xE6D09B), Noise(field * Vec2(5, 0.12f)) * 0.5f + patches * 0.5f);
    const float side = std::abs(at.x) / ground::pitchHalfWidth;
    // At the side of the pitch the sum is at least 0.62, past the 0.55 where grass begins. On the
    // middle line patches must exceed about 0.69 for any to show.
    color = Lerp(color, Color::Rgb(0xA9B45F), SmoothStep(0.55f, 1.5f, side * side * 0.62f + patches * 0.8f) * 0.75f);
    color = Lerp(color, Color::Rgb(0xEEDDB0), near(0, 3.8f, 0.8f, 3) * 0.5f);

    // Where batters stand, and where bowlers land and follow through.
    const float scuffs = std::max({near(0, ground::poppingCreaseZ + 0.3f, 0.95f, 0.65f),
                                   near(0.75f, 6.3f, 0.4f, 1.7f) * 0.7f, near(-0.75f, 6.3f, 0.4f, 1.7f) * 0.7f,
                                   near(0.8f, 9.3f, 0.4f, 1.2f) * 0.8f, near(-0.8f, 9.3f, 0.4f, 1.2f) * 0.8f});
    color = Lerp(color, Color::Rgb(0xAE8855), scuffs * (0.35f + 0.5f * fine));
    // Cracks follow the contour where the noise crosses 0.5, and are gone once it is 0.022 away.
    const float crack = 1 - SmoothStep(0, 0.022f, std::abs(Noise(field * Vec2(3.1f, 1.7f)) - 0.5f));
    color = Brightened(color, 0.965f + 0.07f * fine - 0.07f * crack * patches);

    // Metres to the nearest edge, with the distance to an end divided by five, so that a fade 0.16
    // wide at the sides is stretched to 0.8 at the ends.
    const float inside =
        std::min(ground::pitchHalfWidth - std::abs(at.x), (ground::pitchHalfLength - std::abs(at.y)) / 5);
    return color.WithAlpha(SmoothStep(-0.09f, 0.07f, inside + (fine - 0.5f) * 0.07f + (patches - 0.5f) * 0.14f));
}

// The crowd.

constexpr glm::ivec2 crowdFrameSize{1024, 256};
constexpr int crowdRows = 9;
constexpr int seatsInBay = 19;
constexpr int aisleSeats = 1;

struct Spectator {
    Vec2 seat{};
    Color shirt;
    Color skin;
    Color hair;
    // From 0 to 1: how readily they get up and wave.
    float spirit = 0;
    bool hasFlag = false;
    int beat = 0;
};

void PaintSpectator(Bitmap& picture, const Spectator& fan, int frame)
{
    // The first half of the frames needs a spirit above 0.95, the second one above 0.2. Someone
    // with 0.5 sits through frames 0 and 1 and cheers in 2 and 3.
    const bool isCheering = fan.spirit > (frame >= crowdFrames / 2 ? 0.2f : 0.95f);
    const bool isOnBeat = (frame + fan.beat) % 2 == 0;
    const Vec2 chest = fan.seat - Vec2(0, isCheering ? (isOnBeat ? 9 : 4) : 0);
    PaintOval(picture, chest + Vec2(0, 7), {8.6f, 15}, fan.shirt.Darker(0.38f));
    PaintOval(picture, chest + Vec2(-0.6f, 1), {7.4f, 8.5f}, fan.shirt);
    if (isCheering) {
        for (const float side : {-1.0f, 1.0f})
            PaintOval(picture, chest + Vec2(side * (isOnBeat ? 7 : 8.5f), isOnBeat ? -13 : -9), {1.9f, 7}, fan.skin);
    }
    PaintOval(picture, chest + Vec2(0, -12.5f), {4.7f, 4.8f}, fan.hair);
    PaintOval(picture, chest + Vec2(0, -10.2f), {4, 4.3f}, fan.skin);
    if (isCheering && fan.hasFlag) {
        const glm::ivec2 corner(chest + Vec2(isOnBeat ? -6 : -14, -33));
        picture.Fill(corner, {22, 14}, fan.shirt.Lighter(0.1f));
        picture.Fill(corner + glm::ivec2(0, 5), {22, 4}, Color::White());
    }
}

// Each frame has a bitmap of its own, so that a raised head or arm in the top row is cut off at
// the edge instead of landing in the frame above it on the sheet.
Bitmap PaintCrowdFrame(int frame)
{
    static constexpr uint32_t shirts[] = {0x2563D9, 0x2563D9, 0x1B3F9A, 0x1B3F9A, 0x3FB9FF,
                                          0xE9EEF7, 0xE9EEF7, 0x22305C, 0x22305C, 0xFFC53D,
                                          0xF0862B, 0xE5485D, 0x2FAE7A, 0x8A93AD, 0x7A5AD6};
    static constexpr uint32_t bayShirts[crowdBays] = {0x2E74EE, 0xF7B733, 0x3AA6EE};
    static constexpr uint32_t skins[] = {0xF1C6A0, 0xDDA779, 0xC48A5A, 0x9A633C, 0x6E4428};
    static constexpr uint32_t hairs[] = {0x1C1614, 0x1C1614, 0x3B2A1E, 0x6B4A2A, 0xC9A45C, 0xF2F2F2, 0x2563D9};
    const Color seats = Color::Rgb(0x24418C);
    const float rowHeight = static_cast<float>(crowdFrameSize.y) / crowdRows;
    const float seatWidth = static_cast<float>(crowdFrameSize.x) / (crowdBays * seatsInBay);

    // The same people come to every frame.
    RandomGenerator random(7);
    Bitmap picture(crowdFrameSize, Color::Rgb(0x131C3A));
    for (int row = 0; row < crowdRows; ++row) {
        const int floor = RoundToInt((row + 1) * rowHeight);
        for (int seat = 0; seat < crowdBays * seatsInBay; ++seat) {
            const int left = RoundToInt(seat * seatWidth);
            if (seat % seatsInBay < aisleSeats) {
                for (const int step : {1, 2}) {
                    // Two steps to a row: in the top row, whose floor is 28, they begin at 14 and
                    // 0. Each is 15 high, so no gap is left between them.
                    const glm::ivec2 corner(left, floor - RoundToInt(step * rowHeight / 2));
                    picture.Fill(corner, {18, 15}, Color::Rgb(0x5E6A8A));
                    picture.Fill(corner, {18, 6}, Color::Rgb(0x8C98B5));
                }
                continue;
            }
            picture.Fill({left + 2, floor - 15}, {14, 15}, seats);
            // None of the draws depends on the frame, which keeps the people alike in all of them.
            // An empty seat makes its draws too, and is then skipped.
            const bool isTaken = random.Value() < 0.93f;
            const Color shirt = Color::Rgb(random.Value() < 0.3f ? bayShirts[seat / seatsInBay] : random.Pick(shirts));
            const float shade = random.Range(0.0f, 0.25f);
            const Spectator fan{{left + seatWidth / 2 + random.Range(-2.0f, 2.0f), floor - random.Range(4.0f, 10.0f)},
                                shirt.Darker(shade),
                                Color::Rgb(random.Pick(skins)).Darker(shade),
                                Color::Rgb(random.Pick(hairs)),
                                random.Value(),
                                random.Value() < 0.14f,
                                random.Range(0, 2)};
            if (isTaken)
                PaintSpectator(picture, fan, frame);
        }
    }
    return picture;
}

// The sky.

struct SkyLook {
    Color zenith;
    Color middle;
    Color horizon;
    Color cloudLight;
    Color cloudShade;
    // The noise above which there is cloud, and how solid it gets.
    float cloudLevel;
    float cloudOpacity;
    // Round the sun, or over the town.
    Color glow;
};

const SkyLook& LookOf(Venue venue)
{
    // Indexed by the number of the venue, so the rows must keep the order day, dusk, night. The
    // alpha of the last colour is the strength of the glow.
    static constexpr SkyLook looks[] = {
        {Color::Rgb(0x2274DD), Color::Rgb(0x58AEF7), Color::Rgb(0xC9E8FF), Color::White(), Color::Rgb(0xBDD2EE), 0.53f,
         1, Color::Clear()},
        {Color::Rgb(0x1F2866), Color::Rgb(0x8A529E), Color::Rgb(0xFF9E6B), Color::Rgb(0x6B4585), Color::Rgb(0xFFA684),
         0.52f, 0.85f, Color::Rgb(0xFFDD8A, 0.9f)},
        {Color::Rgb(0x040A20), Color::Rgb(0x0C1C4A), Color::Rgb(0x23468C), Color::Rgb(0x101E48), Color::Rgb(0x2A4482),
         0.54f, 0.7f, Color::Rgb(0x4468BC, 0.5f)},
    };
    return looks[static_cast<int>(venue)];
}

Color SkyAt(const SkyLook& look, Vec2 uv)
{
    constexpr int cloudsRound = 22;
    const float height = 1 - uv.y;
    Color color = height < 0.26f ? Lerp(look.horizon, look.middle, std::pow(height / 0.26f, 0.8f))
                                 : Lerp(look.middle, look.zenith, std::pow((height - 0.26f) / 0.74f, 0.75f));
    // This distance does not wrap round, but at the picture's sides the glow is spent: 0.46 * 6 =
    // 2.76, and exp(-7.6) is about 0.0005.
    const Vec2 fromGlow = Vec2(uv.x - 0.54f, height) * Vec2(6, 4.2f);
    color = Lerp(color, look.glow.WithAlpha(1), look.glow.a * std::exp(-glm::dot(fromGlow, fromGlow)));

    // Clouds flatten towards the horizon, and end before the top so that the dome can close.
    const float band = SmoothStep(0.02f, 0.12f, height) * (1 - SmoothStep(0.55f, 0.95f, height));
    // Spanning as many cells as the period makes the left and right edges match. The square root
    // spends half of the 11 cells of height on the lowest quarter of the sky, which flattens the
    // clouds there.
    const Vec2 point(uv.x * cloudsRound, 3 + 11 * std::sqrt(height));
    const float density = Billows(point, cloudsRound) - (1 - band) * 0.25f;
    if (density < look.cloudLevel)
        return color;
    // Compares the cloud a little higher up with the cloud here. More above means that this is an
    // underside, and moves the colour towards cloudShade.
    const float underside = Billows(point + Vec2(0, 0.22f), cloudsRound) - density;
    const Color cloud = Lerp(look.cloudLight, look.cloudShade, 0.35f + underside * 5);
    return Lerp(color, cloud, SmoothStep(look.cloudLevel, look.cloudLevel + 0.1f, density) * look.cloudOpacity);
}

Color WindowsAt(Vec2 uv, bool areLit)
{
    const Vec2 cell = uv * static_cast<float>(windowsInTexture);
    const Vec2 within = glm::fract(cell);
    const float chance = Hash(static_cast<int>(cell.x), static_cast<int>(cell.y));
    if (within.x < 0.12f || within.x > 0.88f || within.y < 0.25f || within.y > 0.87f)
        return areLit ? Color::Rgb(0x16224A) : Color::White();
    if (!areLit)
        return Lerp(Color::Rgb(0x9DBBDD), Color::Rgb(0xCFE2F5), chance * 0.7f + (1 - within.y) * 0.3f);
    if (chance < 0.55f)
        return Color::Rgb(0x1F3162);
    return Lerp(Color::Rgb(0x5C5F80), Color::Rgb(chance > 0.92f ? 0xCDE8FF : 0xFFD98C), (chance - 0.45f) * 2.4f);
}

} // namespace

// Blends the hashes of the four corners of the point's cell. Neither coordinate may be negative,
// and only x wraps: with a period of 12, cell 11 takes its right corners from column 0.
float Noise(Vec2 point, int period)
{
    const int x = static_cast<int>(point.x);
    const int y = static_cast<int>(point.y);
    const float across = SmoothStep(0, 1, point.x - x);
    const auto along = [&](int row) { return Lerp(Hash(x % period, row), Hash((x + 1) % period, row), across); };
    return Lerp(along(y), along(y + 1), SmoothStep(0, 1, point.y - y));
}

const TexturePtr& GrassTexture()
{
    static const TexturePtr texture = Generated(
        {256, 256},
        [](Vec2 uv) {
            // Fading from one sample to another hides the seam at the top and bottom.
            const auto tufts = [&](int count) {
                // At the top uv.y is 0 and picks the first sample, at row count; at the bottom it
                // is 1 and picks the second, also at row count. So the two edges agree.
                return Lerp(Noise((uv + Vec2(0, 1)) * float(count), count), Noise(uv * float(count), count), uv.y);
            };
            const float blades = Hash(static_cast<int>(uv.x * 256), static_cast<int>(uv.y * 128));
            const float light = 0.76f + 0.11f * blades + 0.08f * tufts(64) + 0.05f * tufts(12);
            return Color{light * light * 1.08f, light, light * 0.97f};
        },
        tiled);
    return texture;
}

const TexturePtr& PitchTexture()
{
    // Seen from one end it is much foreshortened, so it has more detail across than along.
    static const TexturePtr texture = Generated({192, 512}, PitchAt, {.mipmaps = true});
    return texture;
}

const TexturePtr& CrowdTexture()
{
    constexpr glm::ivec2 size{crowdFrameSize.x, crowdFrameSize.y * crowdFrames};
    static const TexturePtr texture = Texture::Painted(
        size,
        [size] {
            Bitmap sheet(size);
            for (int frame = 0; frame < crowdFrames; ++frame)
                sheet.Blit(PaintCrowdFrame(frame), {0, frame * crowdFrameSize.y});
            return sheet;
        },
        tiled);
    return texture;
}

const TexturePtr& BoardsTexture()
{
    struct Board {
        const char* text;
        uint32_t paper;
        uint32_t ink;
        uint32_t trim;
    };
    static constexpr Board boards[boardsInTexture] = {
        {"LUMINARS", 0x1F62DC, 0xFFFFFF, 0xB6F23C}, {"SEAM & SWING", 0x0B1530, 0xFFC53D, 0xFFC53D},
        {"LUMINARS", 0xB6F23C, 0x0B1530, 0x0B1530}, {"GOOGLY FIZZ", 0xD93355, 0xFFFFFF, 0xFFC53D},
        {"LUMINARS", 0x0B1530, 0xFFFFFF, 0x3FB9FF}, {"LONG ON AIR", 0x5B35C9, 0xFFFFFF, 0x3FB9FF}};
    static constexpr glm::ivec2 boardSize{320, 64};
    static constexpr glm::ivec2 size{boardSize.x * boardsInTexture, boardSize.y};
    static const TexturePtr texture = Texture::Painted(
        size,
        [] {
            Bitmap row(size);
            for (int i = 0; i < boardsInTexture; ++i) {
                const Board& board = boards[i];
                Bitmap face = Bitmap::Generate(boardSize, [&](Vec2 uv) {
                    // A pair of slashes at either end.
                    const float along = std::abs(uv.x - 0.5f + (uv.y - 0.5f) * 0.06f);
                    // How much of the pixel a slash covers, so that its slanted edges are smooth up close.
                    const auto cover = [&](float from, float to) {
                        const float pixel = 1.0f / boardSize.x;
                        return Clamp01((along - from) / pixel + 0.5f) * Clamp01((to - along) / pixel + 0.5f);
                    };
                    const float trim = cover(0.41f, 0.425f) + cover(0.44f, 0.465f);
                    return Lerp(Color::Rgb(board.paper), Color::Rgb(board.trim), trim).Darker(0.2f * uv.y);
                });
                const ui::TextStyle style{
                    .face = ui::Face::Heading, .size = 56, .color = Color::Rgb(board.ink), .align = ui::Align::Center};
                // The text's box ends 0.375 from the middle of the board. The slashes, for all
                // their slant, come no nearer than about 0.378, so the two cannot meet.
                face.Blend(ui::RenderText(board.text, style, {240, boardSize.y}), {40, 0});
                row.Blit(face, {i * boardSize.x, 0});
            }
            return row;
        },
        tiled);
    return texture;
}

const TexturePtr& WindowsTexture(Venue venue)
{
    static const TexturePtr dark = Generated(
        {512, 512}, [](Vec2 uv) { return WindowsAt(uv, false); }, tiled);
    static const TexturePtr lit = Generated(
        {512, 512}, [](Vec2 uv) { return WindowsAt(uv, true); }, tiled);
    return venue == Venue::Day ? dark : lit;
}

const TexturePtr& LampsTexture()
{
    static const TexturePtr texture =
        Generated({128, 64},
                  [](Vec2 uv) {
                      const float distance = glm::length(glm::fract(uv * Vec2(7, 4)) - 0.5f);
                      return Lerp(Color::White(), Color::Rgb(0x46557E), SmoothStep(0.3f, 0.46f, distance));
                  },
                  {.mipmaps = true});
    return texture;
}

const TexturePtr& GlareTexture()
{
    static const TexturePtr texture = Generated(
        {128, 128},
        [](Vec2 uv) {
            const Vec2 from = glm::abs(uv * 2.0f - 1.0f);
            // Falls to zero at the middle of each side, so the square's outline does not show. The
            // spikes are multiplied by it and end with it.
            const float fade = Clamp01(1 - glm::length(from));
            const float spikes = std::exp(-from.y * 30) + 0.5f * std::exp(-std::abs(from.x - from.y) * 26);
            return Color::White().WithAlpha(Clamp01(fade * fade * (0.25f + fade * fade * 0.9f + spikes * 0.45f)));
        },
        {});
    return texture;
}

const TexturePtr& SkyTexture(Venue venue)
{
    const auto make = [](Venue of) {
        return Generated({1280, 256}, [of](Vec2 uv) { return SkyAt(LookOf(of), uv); }, {});
    };
    static const std::array textures{make(Venue::Day), make(Venue::Dusk), make(Venue::Night)};
    return textures[static_cast<int>(venue)];
}

Color HorizonColor(Venue venue)
{
    // What SkyAt starts from at height 0, before any glow is added.
    return LookOf(venue).horizon;
}

} // namespace luminars::art
