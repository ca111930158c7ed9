/*
 * Carries a cricketer's looks through a text name and paints them as an SVG. Portrait::Of collects
 * colours and a number hashed from the person's name, Picture packs them into a catalogue name,
 * and DrawNamed splits that name again and hands the result to a Sitter. The Sitter paints from
 * back to front and takes its variations from one Scatter made from the features number. Its steps
 * therefore run in a fixed order: an extra or moved draw would change the later choices for
 * existing faces, and Face must set the jaw and chin before Beard uses them.
 */
#include "art/pictures/portrait.h"

#include "art/pictures/families.h"
#include "core/cricketer.h"
#include "core/zb_util.h"
#include "data/sheet_character_customisation.h"
#include "data/sheet_nationality.h"
#include "engine/base/maths.h"
#include "engine/base/text.h"

#include <fmt/format.h>

namespace luminars::art {
namespace {

// The paths below are written for this height. The shirt ends at y = 202, just past the bottom
// edge, so no gap shows under it.
constexpr Vec2 portraitSize{200, 200};
constexpr Color lineColor = Rgb(0x1A1216);

// The weights add up to 1, so a grey keeps its own value. Alpha plays no part.
float Brightness(Color color)
{
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
}

// The table's skin tones are meant to be lit. Flat, they look sallow, so they are warmed.
Color Warmed(Color skin)
{
    // The lift keeps the darkest skins off zero: black becomes 0.06, while white stays at 0.94 +
    // 0.06 = 1.
    const float brightness = Brightness(skin) * 0.94f + 0.06f;
    // The target tone is about as bright as the skin, since 0.3 * 1.27 + 0.59 * 0.92 + 0.11 * 0.72
    // is 1.003. Only 28% of the original hue is left.
    return Lerp(skin, Color{brightness * 1.27f, brightness * 0.92f, brightness * 0.72f}, 0.72f);
}

// Draws one portrait, with x = 0 down the middle of the face.
class Sitter {
public:
    // Skin takes the first draw from the scatter, and shade is a cooler multiple of the finished
    // skin. Alpha is set to 1 after the multiplication, so that the face is opaque over the hair
    // behind it.
    Sitter(Svg& svg, const Portrait& portrait)
        : svg(svg), portrait(portrait), scatter(portrait.features),
          skin((Warmed(portrait.skin) * scatter.Between(0.96f, 1.06f)).WithAlpha(1)),
          shade(skin * Color{0.8f, 0.7f, 0.68f}), hair(portrait.hairColor.Darker(0.15f))
    {
    }

    void Draw()
    {
        // Tilt and width are drawn once, here, so that both passes over the head use the same
        // pose.
        const float tilt = scatter.Between(-4, 4);
        const float width = portrait.isWoman ? scatter.Between(0.95f, 1.02f) : scatter.Between(0.98f, 1.12f);
        // Scales and turns the head about the neck: the head's point (0, 126) lands on (0, 130)
        // whatever the width and tilt. Without a tilt, y = 20 goes to 130 + 1.04 * (20 - 126),
        // which is about 19.8.
        const auto onHead = [&](const std::function<void()>& draw) {
            svg.Placed({0, 130}, Vec2(width, 1.04f), tilt, [&] { svg.Placed({0, -126}, 1, 0, draw); });
        };
        // The back hair needs a pass of its own before the shirt, or long cuts would hang over the
        // shoulders.
        onHead([&] { HairBehind(); });
        svg.Placed({0, 0}, Vec2(portrait.isWoman ? 0.88f : 1, 1), 0, [&] { Shirt(); });
        onHead([&] {
            Face();
            Beard();
            Eyes();
            NoseAndMouth();
            HairInFront();
            if (portrait.wearsCap)
                Cap();
        });
    }

private:
    // The stroke goes first and the fill then hides its inner half, so a 3 wide line shows 1.5
    // outside the shape. A translucent paint would let the hidden half show through.
    void Shape(std::string_view path, const Paint& paint)
    {
        svg.Stroke(path, lineColor.WithAlpha(0.55f), 3);
        svg.Fill(path, paint);
    }

    void HairBehind()
    {
        // The first cut lies wholly on one side, from x = 22 to 64, and also serves as the
        // ponytail, so it has to stay first.
        static constexpr const char* womens[] = {
            "M22,60Q56,58 55,96Q54,118 64,140Q44,142 38,120Q30,100 22,90Z",
            "M-38,56Q-52,100 -48,132Q-36,142 -18,136H18Q36,142 48,132Q52,100 38,56Z",
            "M-38,56Q-50,96 -47,120Q-58,146 -50,164H50Q58,146 47,120Q50,96 38,56Z",
            "M-38,58Q-54,68 -48,84Q-58,96 -49,108Q-54,124 -38,128Q-30,138 -16,130H16Q30,138 38,128Q54,124 49,108Q58,96 "
            "48,84Q54,68 38,58Z",
        };
        static constexpr const char* mens[] = {
            "M-36,58Q-46,92 -42,116L-34,112 -28,122H28L34,112 42,116Q46,92 36,58Z",
            "M-36,56Q-50,62 -45,74Q-51,84 -43,92L0,100 43,92Q51,84 45,74Q50,62 36,56Z",
        };
        // Men pick from seven although they have two cuts. Picks 2 to 6 draw nothing behind the
        // head, which leaves short hair. The pick is made for a ponytail too, though its result is
        // then ignored.
        const int cut = scatter.Pick(portrait.isWoman ? Count(womens) : 7);
        if (portrait.hair == Portrait::Hair::Ponytail)
            Shape(womens[0], hair);
        else if (portrait.isWoman)
            Shape(womens[cut], svg.Vertical(60, 160, {hair, Lerp(hair, Rgb(0x8A5A30), scatter.Between(0.1f, 0.7f))}));
        else if (cut < Count(mens))
            Shape(mens[cut], hair.Darker(0.12f));
    }

    void Shirt()
    {
        // Black would lose its folds.
        const Color shirt = Brightness(portrait.shirt) < 0.1f ? Rgb(0x23252E) : portrait.shirt;
        // Taken as it is, whereas Cap lightens a very dark colour. On such kits the cap is
        // slightly lighter than the sleeves.
        const Color trim = portrait.cap;
        Shape("M-88,202Q-86,168 -66,159L-22,142H22L66,159Q86,168 88,202Z",
              svg.Linear({-60, 140}, {60, 215}, {shirt.Lighter(0.18f), shirt, shirt.Darker(0.22f)}));
        // The neck goes over the shirt and makes its open collar. The collar flaps below then
        // cover the edges of the skin.
        svg.Fill("M-18,116V146L0,172 18,146V116Z", skin);
        // The shadow's lower edge reaches 0.25 * 134 + 0.5 * 154 + 0.25 * 142 = 146 in the middle.
        // The longest chin, 140, lands at about 144.6 on an untilted head, so a sliver of shadow
        // still shows.
        svg.Fill("M-18,116V134Q0,154 18,142V116Z", shade);
        svg.Mirrored([&] {
            svg.Fill("M88,202Q86,168 66,159L56,155Q64,178 60,202Z", trim);
            svg.Stroke("M56,156Q64,178 60,202", White(0.75f), 2);
            Shape("M19,137L31,146 22,168 9,162 0,173Q16,152 19,137Z", trim.Lighter(0.08f));
        });
        svg.Stroke("M0,174V192", Black(0.25f), 2);
        // Outside the mirrored part, so the pocket and its star are on one side only.
        svg.Fill("M30,177H46V187Q44,194 38,196Q32,194 30,187Z", White(0.9f));
        svg.Fill(PathOf(StarPolygon({38, 185}, 5.5f, 2.4f, 5)), trim.Darker(0.15f));
    }

    void Face()
    {
        // Kept in members, because the face, its shading and the beard must all follow the same
        // jaw.
        jaw = portrait.isWoman ? scatter.Between(22, 27) : scatter.Between(26, 33);
        chin = portrait.isWoman ? scatter.Between(132, 135) : scatter.Between(134, 140);
        // Ears come before the face, which covers their inner edges.
        svg.Mirrored([&] {
            Shape("M33,84Q44,76 43,91Q42,104 32,105Z", skin);
            svg.Stroke("M37,87Q40,88 37,97", shade, 2);
            if (portrait.isWoman)
                svg.Circle({37, 104}, 2.4f, metal::gold.mid);
        });
        // The outline reaches (35, 94) just where JawLine starts, and Z closes it from (-35, 94).
        // Move one of these ends and the cheek gets a step.
        Shape(fmt::format("M-35,70C-36,22 36,22 35,70V94{}Z", JawLine()), skin);
        // The outer edge repeats the right half of JawLine without a drop, so the shading stops at
        // the edge of the face. A change to the jaw's curve has to be made in both.
        svg.Fill(fmt::format("M35,60V94Q35,110 {0},120Q14,{1} 0,{1}Q{2},118 27,96Q29,76 24,56Z", jaw, chin, jaw - 4),
                 shade.WithAlpha(0.5f));
        svg.Mirrored([&] { svg.Ellipse({21, 105}, {7, 4.5f}, Rgb(0xE0483C, portrait.isWoman ? 0.2f : 0.08f)); });
    }

    // From below the right ear round to below the left.
    std::string JawLine(float drop = 0) const
    {
        // The drop lowers the chin and the jaw's corners but leaves both ends at y = 94. With a
        // chin of 136 and a drop of 5, the chin is at 141 and the corners at 125, while the
        // sideburns still meet the cheeks.
        return fmt::format("Q35,110 {0},{2}Q14,{1} 0,{1}Q-14,{1} -{0},{2}Q-35,110 -35,94", jaw, chin + drop,
                           120 + drop);
    }

    void Beard()
    {
        // A set beard picks between the two full cuts. Otherwise 0 and 1 give full growth, 2 the
        // chin, 3 a moustache and 4 to 7 nothing. The pick comes before the return for women, so
        // it is part of their sequence of draws too.
        const int cut = scatter.Pick(portrait.beard ? 2 : 8);
        if (portrait.isWoman)
            return;
        // Anyone may have a few days' growth.
        const Color color = portrait.beard.value_or(hair.Darker(0.25f).WithAlpha(scatter.Between(0.3f, 0.7f)));
        // A real beard hangs below the chin, while a few days' growth stays within the face.
        const float drop = portrait.beard ? 5 : 0;
        // The cut moves only the inner edge. Its control points sit at y = 110 for cut 0 and 120
        // for cut 1, which leaves more cheek bare.
        if (cut == 0 || cut == 1) {
            svg.Fill(fmt::format("M35,84V94{}V84L-30,98Q-25,{} -14,110Q0,104 14,110Q25,{} 30,98Z", JawLine(drop),
                                 110 + 10 * cut, 110 + 10 * cut),
                     color);
        } else if (cut == 2) {
            svg.Fill(fmt::format("M-16,114Q0,101 16,114L14,{0}Q0,{1} -14,{0}Z", chin - 6, chin + 5),
                     color.WithAlpha(0.82f));
        } else if (cut == 3) {
            svg.Fill("M0,109Q13,105 18,117Q8,113 0,113Q-8,113 -18,117Q-13,105 0,109Z", color.WithAlpha(0.85f));
        }
    }

    void Eyes()
    {
        static constexpr Hex darkIrises[] = {0x3A2212, 0x5A3518, 0x24160E};
        static constexpr Hex paleIrises[] = {0x3C78B4, 0x4C7F4A, 0x5A3518};
        // The skin is judged before warming. Both tables need three entries, since one pick
        // indexes whichever is chosen.
        const Color iris = (Brightness(portrait.skin) > 0.68f ? paleIrises : darkIrises)[scatter.Pick(3)];
        const float apart = scatter.Between(14, 16), open = scatter.Between(0.8f, 1.15f);
        const float browTilt = scatter.Between(-7, 5), browLift = scatter.Between(8, 10.5f);
        const float browWeight = portrait.isWoman ? 2.2f : scatter.Between(3, 4.6f);
        svg.Mirrored([&] {
            // The eye is drawn round its own centre, so its opening stretches the height without
            // moving it from y = 90.
            svg.Placed({apart, 90}, Vec2(1, open), 0, [&] {
                svg.Fill("M-7,1Q-5,-5 0,-5Q6,-5 8,0Q5,4.5 0,4.5Q-5,4.5 -7,1Z", Rgb(0xFBF7F2));
                svg.Ellipse({0, -0.2f}, {4.1f, 4.5f}, iris);
                svg.Circle({0, -0.2f}, 2.1f, lineColor);
                svg.Stroke(portrait.isWoman ? "M-7,.5Q-5,-5 0,-5Q6,-5 8,-1L10.5,-3" : "M-7,.5Q-5,-5 0,-5Q6,-5 8,0",
                           lineColor, portrait.isWoman ? 2.1f : 1.5f);
            });
            svg.Placed({apart, 90 - browLift}, 1, browTilt,
                       [&] { svg.Stroke("M-7,0Q2,-3 9,1", hair.Darker(0.35f), browWeight); });
        });
        // Not mirrored: both highlights sit 1.4 to the left of the pupil, as if from a single
        // light.
        for (const float side : {-apart, apart})
            svg.Circle({side - 1.4f, 88.4f}, 1.2f, White());
    }

    void NoseAndMouth()
    {
        const float nose = portrait.isWoman ? scatter.Between(0.7f, 0.9f) : scatter.Between(0.9f, 1.3f);
        svg.Placed({0, 105}, Vec2(nose, 1), 0, [&] {
            svg.Fill("M2,-16Q4,-6 7,-2Q7,3 0,3.5Q-6,3 -7,-1Q-2,1 2,-1Q4,-5 2,-16Z", shade.Darker(0.08f));
        });
        const Color lip = portrait.isWoman ? Lerp(shade, Rgb(0xC2304A), 0.55f) : Lerp(shade, Rgb(0x9A4038), 0.3f);
        const Color gap = Rgb(0x4A1A18);
        // Mood 0 is a closed smile, 1 a lopsided and tilted one, and 2 and 3 are open grins.
        const int mood = scatter.Pick(4);
        svg.Placed({0, 117}, Vec2(scatter.Between(0.9f, 1.1f), 1), mood == 1 ? -6 : 0, [&] {
            if (mood >= 2) {
                const char* grin =
                    mood == 2 ? "M-12,-2Q0,1 12,-2Q8,9 0,9Q-8,9 -12,-2Z" : "M-11,-1Q0,1 11,-1Q0,11 -11,-1Z";
                // The lips are the outer half of this stroke. The dark mouth covers the inner
                // half, and the teeth go on last, leaving some of the dark below them.
                svg.Stroke(grin, lip, portrait.isWoman ? 4 : 2.6f);
                svg.Fill(grin, gap);
                svg.Fill("M-10.5,-1Q0,1 10.5,-1Q7,4.6 0,4.6Q-7,4.6 -10.5,-1Z", White());
            } else {
                svg.Fill("M-11,0Q-4,-3 0,-1.5Q4,-3 11,0Q0,13 -11,0Z", lip);
                svg.Stroke(mood == 0 ? "M-11,0Q0,3 11,0" : "M-11,0Q0,6 12,-1", gap, 1.7f);
            }
        });
    }

    void HairInFront()
    {
        svg.Mirrored([&] {
            svg.Fill(portrait.isWoman ? "M14,60H38Q41,82 35,98Q32,74 14,60Z"
                                      : "M27,58H37Q38,76 35,92L31,90Q32,72 27,58Z",
                     hair);
        });
        // The cap takes the place of the top hair. The strands at the temples, already drawn, show
        // below its rim.
        if (portrait.wearsCap)
            return;
        Shape(portrait.hair == Portrait::Hair::Fauxhawk
                  ? "M-37,70Q-40,40 -22,32L-16,20 -8,25 2,10 8,24 18,19 22,32Q40,40 37,70Q30,52 18,54L0,60 "
                    "-18,54Q-30,52 -37,70Z"
                  : "M-37,72Q-44,26 -2,25Q44,24 37,72Q30,60 26,50Q0,62 -26,54Q-32,60 -37,72Z",
              svg.Vertical(20, 70, {hair.Lighter(0.15f), hair}));
    }

    void Cap()
    {
        const Color cap = Brightness(portrait.cap) < 0.15f ? portrait.cap.Lighter(0.06f) : portrait.cap;
        const Paint cloth = svg.Linear({-30, 20}, {40, 70}, {cap.Lighter(0.22f), cap, cap.Darker(0.25f)});
        // Style 0 is a sun hat, 1 and 2 carry sunglasses, 3 is a wider cap with gold seams, and 4
        // to 6 are plain.
        const int style = scatter.Pick(7);
        const bool isSunHat = style == 0, wearsShades = style == 1 || style == 2;
        svg.Fill("M-35,64H35V79Q0,68 -35,79Z", shade.Darker(0.3f).WithAlpha(0.4f));
        if (isSunHat) {
            Shape("M-60,72Q-52,54 -34,52H34Q52,54 60,72Q56,78 44,74Q0,62 -44,74Q-56,78 -60,72Z", cap.Darker(0.15f));
            Shape("M-36,58L-32,30Q0,16 32,30L36,58Q0,50 -36,58Z", cloth);
            svg.Stroke("M-34,55Q0,47 34,55", portrait.shirt.Lighter(0.2f), 4);
        } else {
            Shape(style == 3 ? "M-38,66Q-52,46 -30,31Q0,11 30,31Q52,46 38,66Q0,52 -38,66Z"
                             : "M-39,68C-42,6 42,6 39,68Q0,52 -39,68Z",
                  cloth);
            svg.Stroke("M-2,22Q-22,30 -23,58M2,22Q22,30 23,58", style == 3 ? metal::gold.mid : Black(0.2f), 1.4f);
            svg.Ellipse({0, 21}, {4.5f, 2.5f}, cap.Darker(0.25f));
            Shape("M-39,63Q0,48 39,63Q46,70 44,76Q0,60 -44,76Q-46,70 -39,63Z", cap.Darker(0.22f));
            svg.Stroke("M-42,74Q0,59 42,74", portrait.shirt.Lighter(0.35f), 1.8f);
        }
        // Returns early because the glasses sit where the front panel and star would go.
        if (wearsShades)
            return Shades(style == 1 ? Palette{0x7A1FA8, 0xFF5A3C, 0xFFD23C} : Palette{0x12206B, 0x1F8CFF, 0x8FF5FF});
        svg.Fill("M-7,31H7V40Q5,46 0,48Q-5,46 -7,40Z", White(0.92f));
        svg.Fill(PathOf(StarPolygon({0, 38.5f}, 5, 2.2f, 5)), cap.Darker(0.15f));
    }

    // Parked on the cap.
    void Shades(const Palette& lens)
    {
        // Both lenses and the bridge are one outline, so the gradient and the border run across
        // them unbroken.
        constexpr std::string_view glass = "M-33,43Q0,33 33,43Q31,56 18,54Q7,53 4,46H-4Q-7,53 -18,54Q-31,56 -33,43Z";
        svg.Stroke("M-38,50L-33,43M38,50L33,43", lineColor, 3);
        svg.Stroke(glass, lineColor, 3.5f);
        svg.Fill(glass, svg.Vertical(38, 56, {lens.bright, lens.mid, lens.dark}));
    }

    Svg& svg;
    const Portrait& portrait;
    // Members are initialised in this order, and the constructor relies on it: skin needs the
    // scatter, and shade needs the skin.
    Scatter scatter;
    Color skin, shade, hair;
    float jaw = 0, chin = 0;
};

// The reverse of Portrait::Picture.
std::optional<std::string> DrawNamed(const std::string& name)
{
    // Picture leaves the beard's field empty for a clean shave, so there are nine fields either
    // way.
    const std::vector<std::string> fields = Split(name, ',');
    if (fields.size() != 9)
        return std::nullopt;
    const auto color = [&](int field) { return ZBUtil::GetColorFromHex("#" + fields[field]); };
    const auto number = [&](int field) { return ParseInt(fields[field]).value_or(0); };
    // Filled by position, so this must follow the order of the members in Portrait, as Picture
    // does.
    const Portrait portrait{color(0),
                            color(1),
                            color(2),
                            color(3),
                            fields[4].empty() ? std::nullopt : std::optional(color(4)),
                            static_cast<Portrait::Hair>(number(5)),
                            number(6) != 0,
                            number(7) != 0,
                            number(8)};
    Svg svg(portraitSize);
    // Moves x = 0, the middle of the face, to the middle of the canvas.
    svg.Placed({portraitSize.x / 2, 0}, 1, 0, [&] { Sitter(svg, portrait).Draw(); });
    return svg.Finish();
}

} // namespace

// Looks that are not in the table fall back to defaults, and without a known nation the shirt and
// cap keep the empty colour. The features number is a running hash of the name's bytes: "Al" gives
// 65, then 65 * 31 + 108 = 2123. The remainder keeps each step small enough for an int, and
// namesakes share their features.
Portrait Portrait::Of(const Cricketer& cricketer)
{
    const auto& looks = ZBData::characterCustomisation;
    const auto look = [&](CricketerInfoType key) { return looks.Find(cricketer.GetInfo(key)); };
    const auto* skin = look(CricketerInfoType::CosmeticFace);
    const auto* hair = look(CricketerInfoType::CosmeticHair);

    Portrait portrait{.skin = (skin ? *skin : looks.Get("indianLight")).GetColor(),
                      .hairColor = (hair ? *hair : looks.Get("black")).GetColor(),
                      .isWoman = cricketer.GetInfoBool(CricketerInfoType::Female)};
    if (const auto* nation = ZBData::nationality.Find(ToLower(cricketer.GetInfo(CricketerInfoType::Nationality)))) {
        portrait.shirt = ZBUtil::GetColorFromHex(nation->shirtColor);
        portrait.cap = ZBUtil::GetColorFromHex(nation->hatColor);
    }
    if (const auto* beard = look(CricketerInfoType::CosmeticBeard))
        portrait.beard = beard->GetColor();
    // By name, so that every card of one person has the same face.
    for (const unsigned char letter : cricketer.FullName())
        portrait.features = (portrait.features * 31 + letter) % 1'000'003;
    return portrait;
}

std::string Portrait::Picture() const
{
    // The flags are written as 0 and 1, since DrawNamed reads them back as numbers. The hair is
    // stored by its enum value, so reordering Hair changes what existing names mean.
    return fmt::format("Portraits/{},{},{},{},{},{},{:d},{:d},{}", HexOf(skin), HexOf(hairColor), HexOf(shirt),
                       HexOf(cap), beard ? HexOf(*beard) : "", static_cast<int>(hair), wearsCap, isWoman, features);
}

void AddPortraits()
{
    AddFamily("Portraits/", DrawNamed);
}

} // namespace luminars::art
