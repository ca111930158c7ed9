#include "art/figure/figure_clips.h"
#include "art/figure/shared_clips.h"

namespace luminars::art {
namespace {

// Side-on, with the toe of the bat behind the back foot, or lifted from there by up to 1.
Posture Stance(float lift = 0, float dip = 0)
{
    Posture posture;
    posture.Hips({-0.15f, 0.895f - dip, 0}, {26, 84, 0}).Chest({42 - 8 * lift, 76, 0}).Head({8, 14, -8});
    posture.Foot(Left, {0.06f, 0, 0.22f}, 72).Foot(Right, {0.06f, 0, -0.2f}, 92);
    const Vec3 blade = Normalized(Vec3(0.06f + 0.15f * lift, -1, -0.36f - 1.1f * lift));
    return posture.Bat({0.16f, 0.765f + 0.1f * lift, 0.04f - 0.04f * lift}, blade, {0.15f, 0, 1})
        .BothHands({0, 0, 1}, {-0.2f, 0, -1});
}

Posture Backlift(float height = 1)
{
    Posture posture = Stance();
    posture.Hips({-0.11f, 0.885f, 0.03f}, {20, 86, 0}).Chest({28, 88, 3}).Head({10, 16, -5});
    posture.Foot(Left, {0.08f, 0, 0.32f}, 62);
    return posture.Bat({0.25f, 1.0f + 0.08f * height, -0.14f}, {0.3f, 0.85f * height, -0.7f}, {0.5f, -0.7f, -0.6f})
        .BothHands({0.6f, -0.3f, 0.7f}, {-0.2f, -0.7f, -1});
}

// The body at one moment of a stroke. The hands are measured from between the shoulders.
struct Shape {
    Vec3 hips;
    Vec3 hipsTurn;
    Vec3 chest;
    Vec3 hands;
};

// The bat swings in one plane: at contact it points along `blade` and is moving towards `swing`.
struct Stroke {
    std::string_view name;
    Vec3 blade;
    Vec3 swing;
    // How many degrees it goes on past the ball.
    float followThrough;
    Posture::Leg front;
    Posture::Leg back;
    Shape contact;
    Shape finish;
    // The hands at full stretch, between those two.
    Vec3 extension;
    // Where the eyes follow the ball to.
    Vec3 watch;
    // The front foot at the finish, if it moves on.
    std::optional<Posture::Leg> frontAtFinish = {};
};

const std::vector<Stroke>& Strokes()
{
    // clang-format off
    static const std::vector<Stroke> strokes{
        // The cover drive: a long stride, the head over the ball and the front elbow high.
        {"LeftBottom", {0.16f, -1, -0.1f}, {0.55f, 0, 0.83f}, 125, {{0.27f, 0, 0.7f}, 42}, {{0.06f, 0, -0.2f}, 80, 42},
         {{0.03f, 0.75f, 0.26f}, {18, 66, 6}, {36, 66, 14}, {0.13f, -0.36f, 0.15f}},
         {{0.08f, 0.76f, 0.33f}, {12, 48, 4}, {16, 42, 0}, {0.18f, 0.14f, 0.36f}},
         {0.25f, -0.2f, 0.36f}, {8, 34, 0}},
        // The lofted drive, right over the shoulder.
        {"LeftBottom_Lofted", {0.22f, -1, 0.16f}, {0.5f, 0.25f, 0.83f}, 235, {{0.22f, 0, 0.64f}, 38}, {{0.06f, 0, -0.2f}, 66, 55},
         {{0.02f, 0.8f, 0.22f}, {14, 60, 0}, {26, 60, 0}, {0.16f, -0.4f, 0.2f}},
         {{0.09f, 0.9f, 0.34f}, {-2, 22, 0}, {-12, 2, -10}, {-0.14f, 0.26f, 0.24f}},
         {0.26f, 0, 0.43f}, {-26, 30, 0}},
        // The on drive, with the front leg opened out of the way.
        {"RightBottom", {0.1f, -1, -0.08f}, {-0.42f, 0, 0.9f}, 120, {{-0.1f, 0, 0.66f}, 5}, {{0.06f, 0, -0.2f}, 62, 48},
         {{-0.08f, 0.79f, 0.22f}, {16, 42, 0}, {34, 46, 6}, {0.08f, -0.37f, 0.2f}},
         {{-0.1f, 0.82f, 0.3f}, {8, 12, 0}, {12, 0, -4}, {-0.14f, 0.1f, 0.38f}},
         {-0.06f, -0.22f, 0.43f}, {6, -26, 0}},
        // The slog over midwicket, down on one knee.
        {"RightBottom_Lofted", {0.68f, -0.62f, 0.4f}, {-0.4f, 0.25f, 0.88f}, 225, {{-0.16f, 0, 0.62f}, 8}, {{0.06f, 0, -0.3f}, 50, 62},
         {{-0.08f, 0.64f, 0.14f}, {10, 44, 0}, {24, 48, -8}, {0.24f, -0.32f, 0.26f}},
         {{-0.08f, 0.6f, 0.17f}, {0, 2, 0}, {-8, -48, -12}, {-0.36f, 0.17f, 0.02f}},
         {-0.12f, -0.06f, 0.47f}, {-26, -34, 0}},
        // The square cut: back and across, chopping down with the arms flung out.
        {"LeftMiddle", {0.88f, -0.34f, -0.25f}, {0.25f, -0.12f, 0.95f}, 190, {{0.04f, 0, 0.24f}, 70, 30}, {{0.3f, 0, -0.34f}, 98},
         {{0.03f, 0.83f, -0.16f}, {20, 94, 0}, {32, 98, -6}, {0.36f, -0.3f, -0.02f}},
         {{0.05f, 0.87f, -0.16f}, {10, 70, 0}, {10, 36, -8}, {-0.06f, 0.04f, 0.36f}},
         {0.34f, -0.22f, 0.28f}, {8, 88, 0}},
        // The slash over point.
        {"LeftMiddle_Lofted", {0.85f, -0.45f, -0.2f}, {0.42f, 0.5f, 0.75f}, 215, {{0.02f, 0, 0.3f}, 66, 20}, {{0.26f, 0, -0.34f}, 98, 10},
         {{0, 0.82f, -0.14f}, {14, 92, -4}, {22, 96, -14}, {0.36f, -0.3f, 0}},
         {{0.02f, 0.95f, -0.14f}, {-4, 72, -4}, {-14, 46, -14}, {0.04f, 0.32f, 0.28f}},
         {0.4f, 0.02f, 0.24f}, {-28, 86, 0}},
        // The late cut: a dab, when the ball is almost past.
        {"LeftTop", {0.68f, -0.5f, -0.52f}, {0.42f, -0.8f, 0.4f}, 26, {{0.04f, 0, 0.2f}, 84, 38}, {{0.3f, 0, -0.4f}, 122},
         {{0.02f, 0.8f, -0.2f}, {24, 108, 0}, {40, 118, -4}, {0.27f, -0.33f, -0.14f}},
         {{0.04f, 0.76f, -0.22f}, {28, 112, 0}, {48, 122, -4}, {0.24f, -0.4f, -0.1f}},
         {0.26f, -0.38f, -0.12f}, {18, 140, 0}},
        // The upper cut, arching away under the ball.
        {"LeftTop_Lofted", {0.92f, -0.05f, -0.3f}, {0.12f, 0.9f, 0.3f}, 95, {{0.06f, 0, 0.28f}, 76, 30}, {{0.16f, 0, -0.32f}, 104, 16},
         {{0, 0.87f, -0.08f}, {2, 94, -4}, {2, 104, -14}, {0.38f, -0.16f, -0.02f}},
         {{0.06f, 0.96f, -0.06f}, {-10, 98, -4}, {-24, 108, -14}, {0.33f, 0.3f, -0.06f}},
         {0.42f, 0.08f, -0.04f}, {-34, 132, 0}},
        // The pull: a swivel on the back foot, with the bat level and the wrists rolled.
        {"RightMiddle", {0.72f, -0.24f, 0.65f}, {-0.68f, -0.03f, 0.73f}, 190, {{-0.34f, 0, 0.2f}, 0}, {{0.12f, 0, -0.28f}, 56, 18},
         {{-0.1f, 0.85f, -0.12f}, {12, 38, 0}, {20, 42, -6}, {0.24f, -0.25f, 0.34f}},
         {{-0.16f, 0.88f, -0.1f}, {6, -28, 0}, {8, -76, -4}, {-0.36f, -0.06f, -0.14f}},
         {-0.24f, -0.16f, 0.4f}, {6, -84, 0}, {{{-0.42f, 0, 0.12f}, -48}}},
        // The same off one leg, and upwards.
        {"RightMiddle_Lofted", {0.7f, -0.42f, 0.58f}, {-0.5f, 0.36f, 0.8f}, 215, {{-0.22f, 0.12f, 0.26f}, 14, 20}, {{0.1f, 0, -0.26f}, 48, 12},
         {{-0.04f, 0.88f, -0.14f}, {4, 42, -4}, {10, 44, -12}, {0.24f, -0.3f, 0.3f}},
         {{-0.02f, 0.95f, -0.2f}, {-6, -16, -4}, {-14, -66, -12}, {-0.33f, 0.22f, -0.08f}},
         {-0.2f, 0, 0.44f}, {-28, -76, 0}, {{{-0.26f, 0.36f, 0.02f}, -24, 35}}},
        // The leg glance, turned off the pads with the wrists.
        {"RightTop", {-0.05f, -1, 0.04f}, {-0.8f, 0, 0.55f}, 85, {{0.06f, 0, 0.4f}, 28}, {{0.08f, 0, -0.2f}, 70, 28},
         {{-0.04f, 0.87f, 0.08f}, {16, 46, 0}, {30, 40, 8}, {-0.03f, -0.35f, 0.2f}},
         {{-0.04f, 0.91f, 0.12f}, {10, 4, 0}, {18, -48, 6}, {-0.33f, -0.24f, 0.1f}},
         {-0.18f, -0.33f, 0.24f}, {16, -122, 0}},
        // The hook, from in front of the face and all the way round.
        {"RightTop_Lofted", {0.62f, 0.16f, 0.77f}, {-0.76f, 0.3f, 0.55f}, 205, {{-0.26f, 0.04f, 0.18f}, 4, 25}, {{0.16f, 0, -0.26f}, 36, 24},
         {{0, 0.92f, -0.14f}, {2, 30, 0}, {2, 30, -12}, {0.2f, -0.1f, 0.36f}},
         {{-0.04f, 0.93f, -0.2f}, {0, -52, 0}, {-6, -108, -6}, {-0.22f, 0.06f, -0.3f}},
         {-0.34f, 0.1f, 0.28f}, {-26, -132, 0}, {{{-0.38f, 0, -0.3f}, -84}}},
    };
    // clang-format on
    return strokes;
}

constexpr std::pair<const char*, const char*> strokeAliases[]{
    {"Cut", "LeftTop"},          {"OffSide", "LeftMiddle"},           {"Cover", "LeftBottom"},
    {"Straight", "RightBottom"}, {"CowCorner", "RightBottom_Lofted"}, {"Flick", "RightTop"},
    {"Hook", "RightTop_Lofted"}, {"BatterShotDrive", "LeftBottom"},   {"BatterShotSlog", "RightBottom_Lofted"},
};

// A moment of a stroke, with the bat this many degrees past the ball.
Posture& SwingTo(Posture& posture, const Stroke& stroke, Vec3 hands, float degrees)
{
    const Vec3 blade = Normalized(stroke.blade);
    const Vec3 face = Normalized(stroke.swing - blade * glm::dot(stroke.swing, blade));
    const Quat turn = AngleAxis(degrees, glm::cross(blade, face));
    posture.Bat(posture.Shoulders() + hands, turn * blade, turn * face);

    // An upright bat is led by a high front elbow, which drops as the bat goes round.
    const float leading = InverseLerp(0.5f, 0.9f, -blade.y) * InverseLerp(190, 130, degrees);
    const Quat chest = Euler(0, posture.chestTurn.y, 0);
    return posture.BothHands(chest * Vec3(-1, Lerp(-0.6f, 0.6f, leading), 0.2f), chest * Vec3(0.7f, -1, 0));
}

Posture Body(const Stroke& stroke, const Shape& shape)
{
    Posture posture = Stance().Hips(shape.hips, shape.hipsTurn).Chest(shape.chest);
    posture.legs = {stroke.front, stroke.back};
    return posture;
}

gfx::Clip Play(const Stroke& stroke)
{
    Posture contact = Body(stroke, stroke.contact);
    contact.Head({12 - 24 * Normalized(stroke.blade).y, 0.6f * stroke.contact.chest.y, 0});
    SwingTo(contact, stroke, stroke.contact.hands, 0);

    const Posture top = Backlift();
    Posture down = top.Towards(contact, 0.6f);
    down.legs[Left].foot.y += 0.04f;
    SwingTo(down, stroke, Lerp(top.grip - top.Shoulders(), stroke.contact.hands, 0.55f), -72);

    Posture finish = Body(stroke, stroke.finish).Head(stroke.watch);
    finish.legs[Left] = stroke.frontAtFinish.value_or(stroke.front);
    const float around = stroke.followThrough;
    Posture through = contact.Towards(finish, 0.45f).Head(Lerp(contact.headTurn, stroke.watch, 0.15f));
    SwingTo(through, stroke, stroke.extension, 0.4f * around);
    Posture late = contact.Towards(finish, 0.85f).Head(Lerp(contact.headTurn, stroke.watch, 0.6f));
    SwingTo(late, stroke, Lerp(stroke.extension, stroke.finish.hands, 0.75f) * 1.08f, 0.78f * around);
    Posture held = finish;
    SwingTo(finish, stroke, stroke.finish.hands, around);
    SwingTo(held, stroke, stroke.finish.hands * 0.94f, 0.96f * around);

    // He straightens up, half turned after the ball, and lets the bat come down in front of him.
    const float facing = Clamp(0.5f * stroke.watch.y + 15, -35, 85);
    const Quat turn = Euler(0, facing, 0);
    Posture rest = Standing().Hips({0, 0.96f, 0}, {4, facing, 0}).Chest({6, facing, 0});
    rest.Head({stroke.watch.x / 2, Clamp(stroke.watch.y, facing - 60, facing + 60), 0});
    for (Posture::Leg& leg : rest.legs)
        leg = {turn * (leg.foot * Vec3(1.25f, 1, 1)), leg.turn + facing};
    rest.Bat(rest.Shoulders() + turn * Vec3(-0.03f, -0.4f, 0.22f), turn * Vec3(0.35f, -0.5f, 0.8f),
             turn * Vec3(-1, 0.3f, 0.5f));
    rest.BothHands(turn * Vec3(-1, -0.3f, -0.2f), turn * Vec3(1, -0.5f, -0.3f));
    Posture rising = held.Towards(rest, 0.5f);
    rising.legs[Left].foot.y += 0.06f;
    SwingTo(rising, stroke, Lerp(stroke.extension, rest.grip - rest.Shoulders(), 0.5f) * 0.85f, 0.55f * around);

    return Motion()
        .Key(0, top)
        .Key(0.055f, down)
        .Key(strokeContactTime, contact)
        .Key(0.17f, through)
        .Key(0.27f, late)
        .Key(0.44f, finish)
        .Key(1.0f, held)
        .Key(1.35f, rising)
        .Key(1.75f, rest)
        .Once()
        .FadeIn(0.05f);
}

gfx::Clip TapBat()
{
    return Motion()
        .Key(0, Stance())
        .Key(0.22f, Stance(0.25f))
        .Key(0.38f, Stance(0, 0.012f))
        .Key(0.6f, Stance(0.25f))
        .Key(0.76f, Stance(0, 0.012f))
        .Key(1.2f, Stance(0.7f, -0.012f))
        .Key(1.55f, Stance(0.55f, -0.008f))
        .Loop(1.9f)
        .FadeIn(0.3f);
}

gfx::Clip LiftBat()
{
    Posture pressing = Stance(1).Towards(Backlift(0), 0.6f);
    pressing.legs[Left].foot.y = 0.04f;
    return Motion()
        .Key(0, Stance(0.5f))
        .Key(0.16f, pressing)
        .Key(0.38f, Backlift(1.1f))
        .Key(0.7f, Backlift())
        .Once()
        .FadeIn(0.12f);
}

// A ball let go: the bat goes up out of its way, is held there while the ball goes by, and comes down to the crease.
gfx::Clip Leave()
{
    Posture shouldered = Backlift(1.6f);
    shouldered.Chest({18, 86, 0});
    return Motion()
        .Key(0, Backlift())
        .Key(0.2f, shouldered)
        .Key(0.9f, Backlift(1.5f))
        .Key(1.5f, Stance(0.4f))
        .Once()
        .FadeIn(0.1f)
        .Then("BatterStance");
}

// The non-striker, ready to set off.
gfx::Clip BackUp()
{
    const auto ready = [](float lean) {
        Posture posture = Standing().Hips({0, 0.95f - 0.02f * lean, 0.03f * lean}, {8, -14, 0});
        posture.Chest({12 + 4 * lean, -10, 2}).Foot(Left, {-0.17f, 0, -0.04f}, -30).Foot(Right, {0.14f, 0, 0.3f}, 4);
        return LeanOnBat(posture).Swing(Right, 8 + 6 * lean, 16, 40);
    };
    return Motion().Key(0, ready(0)).Key(1.2f, ready(1)).Loop(2.4f).FadeIn(0.25f);
}

gfx::Clip NewBatter()
{
    const auto holding = [](Vec3 hands, Vec3 blade, Vec3 face, Vec3 chest, Vec3 head) {
        Posture posture = Standing().Hips({0, 0.96f, 0}, {chest.x / 3, chest.y / 2, 0}).Chest(chest).Head(head);
        return posture.Bat(posture.Shoulders() + hands, blade, face).BothHands({-1, -0.4f, 0}, {1, -0.8f, 0});
    };
    const Posture lookingOver = holding({-0.02f, -0.26f, 0.3f}, {0.3f, 1, 0.35f}, {0, 0, -1}, {0, 0, 0}, {-10, 16, 0});
    const auto shouldered = [](float turn) {
        Posture posture = Standing(turn / 40, 1).Head({-6, turn, 0});
        ShoulderBat(posture);
        return posture;
    };
    return Motion()
        .Key(0, holding({0, -0.42f, 0.2f}, {0.3f, -0.5f, 0.8f}, {0, 1, 0.5f}, {8, 10, 0}, {10, 0, 0}))
        .Key(0.4f, lookingOver)
        .Key(0.9f, holding({0.24f, -0.28f, 0.16f}, {0.9f, 0.5f, -0.2f}, {0.3f, -1, 0.3f}, {16, 36, 0}, {14, 0, 0}))
        .Key(1.15f, holding({0.02f, -0.42f, 0.18f}, {0.1f, -1, 0.3f}, {-1, 0, 0.3f}, {22, 8, 0}, {24, 0, 0}))
        .Key(1.4f, holding({-0.24f, -0.12f, 0.32f}, {-0.9f, 0.1f, 0.4f}, {0, 1, 0}, {4, -20, 0}, {0, -20, 0}))
        .Key(1.9f, shouldered(-28))
        .Key(2.7f, shouldered(24))
        .Key(3.4f, shouldered(0))
        .Once()
        .FadeIn(0.2f)
        .Then("MatchSetupIdle");
}

// The long walk off, trailing the bat: the head hangs, shakes, and goes back once to ask the sky why.
gfx::Clip Out()
{
    constexpr float cycleTime = 1.36f;
    constexpr int cycles = 3;
    constexpr int keysInCycle = 8;
    constexpr float pace = walkOffSpeed * cycleTime / keysInCycle;
    // One foot's round: (ahead in paces, up, heel lift).
    const std::array<Vec3, keysInCycle> path{{{2.5f, 0.02f, -10},
                                              {1.5f, 0, 0},
                                              {0.5f, 0, 0},
                                              {-0.5f, 0, 0},
                                              {-1.5f, 0, 12},
                                              {-2.5f, 0, 38},
                                              {-1, 0.05f, 32},
                                              {1.5f, 0.04f, 5}}};
    Motion motion;
    for (int i = 0; i < cycles * keysInCycle; ++i) {
        const float angle = 2 * pi * i / keysInCycle;
        const float swing = std::cos(angle);
        const int cycle = i / keysInCycle;
        const float skywards = cycle == 2 ? (1 - swing) / 2 : 0;
        Posture posture;
        posture.Hips({-0.018f * std::sin(angle), 0.965f - 0.008f * std::cos(2 * angle), 0}, {3, 5 * swing, 0});
        posture.Chest({12 - 14 * skywards, -3 * swing, 0});
        posture.Head({34 - 58 * skywards, cycle == 1 ? 13 * std::sin(2 * angle) : 0, 0});
        for (const Side side : bothSides) {
            const Vec3 step = path[(i + keysInCycle / 2 * side) % keysInCycle];
            const float sign = side == Right ? 1 : -1;
            posture.Foot(side, {0.115f * sign, step.y, 0.1f + step.x * pace}, 8 * sign, step.z);
        }
        posture.Swing(Right, 10 + 12 * swing, 12, 16);
        posture.Bat({-0.3f, 0.85f, 0.04f - 0.05f * swing}, {-0.08f, -1, -0.45f}, worldForward);
        posture.arms[Left].elbow = {-0.6f, 0, -1};
        motion.Key(cycleTime * i / keysInCycle, posture);
    }
    return motion.Loop(cycles * cycleTime).FadeIn(0.3f);
}

gfx::ClipSetPtr MakeBatterClips()
{
    auto clips = std::make_shared<gfx::ClipSet>(FigureSkeleton());
    AddSharedClips(*clips, true);
    clips->Add("BatterStance", TapBat()).Alias("Idle", "BatterStance").Add("BattingReady", LiftBat());
    clips->Add("Leave", Leave());
    clips->Add("RunnerStance", BackUp()).Alias("RunnerIdle", "RunnerStance");
    clips->Add("NewBatter", NewBatter()).Add("Out", Out());

    constexpr float runLength = 0.62f;
    const auto carryBat = [](Posture& posture) {
        const float drive = posture.arms[Left].swing / 50;
        posture.Bat(posture.Shoulders() + Vec3(-0.3f, -0.38f, 0.08f + 0.16f * drive),
                    {-0.08f, -0.3f + 0.25f * drive, 1}, worldUp);
        posture.arms[Left].elbow = {-0.5f, 0, -1};
    };
    clips->Add("RunningLoop", Run(runLength, 0.9f, carryBat).Loop(runLength));

    for (const Stroke& stroke : Strokes())
        clips->Add(std::string(stroke.name), Play(stroke));
    for (const auto& [alias, name] : strokeAliases)
        clips->Alias(alias, name);
    return clips;
}

} // namespace

const gfx::ClipSetPtr& BatterClips()
{
    static const gfx::ClipSetPtr clips = MakeBatterClips();
    return clips;
}

std::optional<ClipMoment> StrokeContact(std::string_view stroke)
{
    static const auto points = [] {
        std::map<std::string_view, Vec3> found;
        gfx::Pose pose(FigureSkeleton());
        for (const Stroke& each : Strokes()) {
            BatterClips()->Find(each.name)->Sample(strokeContactTime, pose);
            found[each.name] = SweetSpotOf(pose);
        }
        for (const auto& [alias, name] : strokeAliases)
            found[alias] = found[name];
        return found;
    }();
    const auto found = points.find(stroke);
    return found == points.end() ? std::nullopt : std::optional(ClipMoment{strokeContactTime, found->second});
}

} // namespace luminars::art
