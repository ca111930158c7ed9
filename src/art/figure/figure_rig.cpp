/*
 * Builds the cricketer's skeleton and turns postures, which say where hips, feet, hands and bat
 * should be, into bone rotations. A Motion blends its keyed postures as plain lists of floats, and
 * only the blended posture is solved. Solving goes from the trunk to the limbs, the left side
 * before the right, because the bat hangs from the left hand and the right hand looks for its
 * place on the bat. Limb maths is written for a hanging right arm, then mirrored by On and carried
 * to the slanting rest position by ArmAtRest, which the skeleton, the bat and the solvers must all
 * share.
 */
#include "art/figure/figure_rig.h"

#include <algorithm>
#include <bit>

namespace luminars::art {
namespace {

using bone::Of;
using gfx::Pose;

// On the right, like the other constants here. It is also the origin of the space that arms are
// modelled in.
const Vec3 shoulderJoint{0.182f, 1.445f, -0.008f};
// Arms rest halfway out, so that the shoulder bends as well overhead as at the side.
constexpr float restingArmAngle = 40;
// Up and back from the ball of the foot. Postures place the ball, while the leg is solved for the
// ankle.
const Vec3 ankleFromBall{0, 0.085f, -0.125f};
// Slightly less than the skeleton's thigh and shin together (0.44 + 0.425 = 0.865), so a leg at
// full stretch keeps a trace of bend.
constexpr float legLength = 0.863f;

float SignOf(Side side)
{
    return side == Right ? 1 : -1;
}

// These take what is true of the right side to either.
Vec3 On(Side side, Vec3 point)
{
    return {point.x * SignOf(side), point.y, point.z};
}

// Mirroring across x = 0 keeps a turn about x and reverses those about y and z, so 40 degrees
// outwards on the right is also outwards on the left.
Quat On(Side side, Quat turn)
{
    return {turn.w, turn.x, turn.y * SignOf(side), turn.z * SignOf(side)};
}

Quat ArmAtRest(Side side)
{
    return On(side, AngleAxis(restingArmAngle, worldForward));
}

// Takes a point measured on a hanging right arm to its place on either arm at rest. The right
// wrist at (0, -0.56, 0) lands at about x = 0.182 + 0.36 = 0.542 and y = 1.445 - 0.429 = 1.016.
Vec3 ArmPoint(Side side, Vec3 hanging)
{
    return On(side, shoulderJoint) + ArmAtRest(side) * On(side, hanging);
}

// A turn of a hanging right arm's joint, as that of the bone on one side.
Quat ArmJoint(Side side, Quat turn)
{
    // The turn is wrapped in the resting turn and its inverse to move its axis: a roll about
    // worldUp, the length of a hanging arm, becomes a roll about the length of the slanting one.
    return ArmAtRest(side) * On(side, turn) * glm::inverse(ArmAtRest(side));
}

// The turn from a bat as modelled, hanging with its face forwards, to one with this blade and
// face. For -worldUp and worldForward it is no turn at all.
Quat BatTurn(Vec3 blade, Vec3 face)
{
    return LookRotation(blade, face) * glm::inverse(LookRotation(-worldUp, worldForward));
}

// How the left hand holds the bat at rest. The handle's axis and the face have no x, so they need
// no mirroring for the left.
Quat BatAtRest()
{
    return ArmAtRest(Left) * BatTurn(arm::handleAxis, -worldUp);
}

// A point on the posed bat, this far down from the top hand: 0 is the top fist and bat::bottomHand
// the lower one.
Vec3 AlongBat(const Pose& pose, float distance)
{
    return pose.Carry(bone::bat, Vec3(bat::ToRest() * Vec4(0, -distance, 0, 1)));
}

// Bones are found by their number, so the order of these calls has to match the enum in bone, with
// the left of each pair first.
gfx::SkeletonPtr MakeSkeleton()
{
    auto skeleton = std::make_shared<gfx::Skeleton>();
    skeleton->Add("hips", {0, 0.98f, 0});
    skeleton->Add("spine", bone::hips, {0, 1.1f, -0.01f});
    skeleton->Add("chest", bone::spine, {0, 1.26f, -0.01f});
    skeleton->Add("neck", bone::chest, {0, 1.52f, -0.02f});
    skeleton->Add("head", bone::neck, {0, 1.63f, -0.01f});

    // A parent before collar is a single bone and is used as it is. Later ones are pairs, where
    // each side hangs from its own.
    const auto addPair = [&](const std::string& name, int parent, Vec3 position) {
        for (const Side side : bothSides)
            skeleton->Add(name + "LR"[side], parent < bone::collar ? parent : Of(parent, side), On(side, position));
    };
    addPair("collar", bone::chest, {0.03f, 1.44f, -0.008f});
    addPair("upperArm", bone::collar, shoulderJoint);
    addPair("forearm", bone::upperArm, ArmPoint(Right, {0, arm::elbow, -0.006f}));
    addPair("hand", bone::forearm, ArmPoint(Right, {0, arm::wrist, 0}));
    addPair("fingers", bone::hand, ArmPoint(Right, {0, arm::knuckles, 0}));
    addPair("fingertips", bone::fingers, ArmPoint(Right, {0, arm::fingerJoints, 0}));
    addPair("thigh", bone::hips, {0.092f, 0.95f, 0});
    addPair("shin", bone::thigh, {0.092f, 0.51f, 0.012f});
    addPair("foot", bone::shin, {0.092f, ankleFromBall.y, 0});
    addPair("toes", bone::foot, {0.092f, 0.01f, -ankleFromBall.z});
    // Its joint is the left fist, so the bat turns about the top hand.
    skeleton->Add("bat", Of(bone::hand, Left), ArmPoint(Left, arm::fistCentre));
    return skeleton;
}

void SolveTrunk(const Posture& posture, Pose& pose)
{
    // The hips sink as far as they must for both feet to be where they are wanted.
    Vec3 hips = posture.hips;
    const Quat hipsTurn = Euler(posture.hipsTurn);
    const gfx::Skeleton& bones = *pose.GetSkeleton();
    for (const Side side : bothSides) {
        const Posture::Leg& leg = posture.legs[side];
        // From the hips bone to the hip joint, after the hips have turned.
        const Vec3 joint = hipsTurn * (bones[Of(bone::thigh, side)].restPosition - bones[bone::hips].restPosition);
        const Vec3 span = hips + joint - leg.foot - Euler(leg.heelLift, leg.turn, 0) * ankleFromBall;
        // The height at which the hip joint is a leg's length from the ankle. With the ankle 0.3
        // away to the side it is sqrt(0.745 - 0.09) = 0.81, so a joint at 0.85 sinks by 0.04. The
        // floor of 0.1 keeps the root real when the foot is too far away.
        const float highest = std::sqrt(std::max(0.1f, legLength * legLength - span.x * span.x - span.z * span.z));
        // Hips are only ever lowered, so what the second leg needs cannot put the first foot out
        // of reach again.
        hips.y -= std::max(0.0f, span.y - highest);
    }

    const Quat chestTurn = Euler(posture.chestTurn);
    const Quat headTurn = Euler(posture.headTurn);
    // From the hips outwards, since a bone's rotation is kept relative to its parent. Spine and
    // neck take a middle course, which spreads the bend.
    pose.Place(bone::hips, hips).Orient(bone::hips, hipsTurn);
    pose.Orient(bone::spine, Slerp(hipsTurn, chestTurn, 0.55f)).Orient(bone::chest, chestTurn);
    pose.Orient(bone::neck, Slerp(chestTurn, headTurn, 0.45f)).Orient(bone::head, headTurn);
}

void SolveLeg(const Posture::Leg& leg, Side side, Pose& pose)
{
    const Quat turn = Euler(leg.heelLift, leg.turn, 0);
    // The knee points partly where the foot does and partly where the hips do.
    const Vec3 knee = Euler(0, leg.turn, 0) * worldForward + pose.Rotation(bone::hips) * Vec3(0, 0.2f, 0.5f);
    pose.Reach(Of(bone::foot, side), leg.foot + turn * ankleFromBall, knee).Orient(Of(bone::foot, side), turn);
    // Turning the toes back by the heel's lift keeps them flat on the ground. This fades as the
    // ball rises: a lift of 30 degrees turns them by 30 at height 0 and by 15 at 0.04.
    const float onGround = 1 - InverseLerp(0, 0.08f, leg.foot.y);
    pose.Turn(Of(bone::toes, side), {-std::max(leg.heelLift, 0.0f) * onGround, 0, 0});
}

// The shoulder rises and comes forward after an arm that points this way in the chest's space.
void Shrug(Pose& pose, Side side, Vec3 direction)
{
    // A hanging arm gives no lift, leaving a tilt of -2 degrees, and one straight overhead gives
    // 22. Only y and z of the direction count, so it needs no mirroring.
    const float lift = 24 * glm::smoothstep(-0.4f, 1.0f, direction.y);
    pose[Of(bone::collar, side)].rotation = On(side, Euler(0, -16 * direction.z, lift - 2));
}

void SwingArm(const Posture::Arm& limb, Side side, Pose& pose)
{
    // Applied from right to left: twist about the arm's own length, then out to the side, then the
    // swing.
    const Quat turn =
        AngleAxis(-limb.swing, worldRight) * AngleAxis(limb.out, worldForward) * AngleAxis(-limb.twist, worldUp);
    Shrug(pose, side, turn * -worldUp);
    // Postures measure from a hanging arm but the skeleton rests at 40 degrees, so the resting
    // turn is taken off first.
    pose.Orient(Of(bone::upperArm, side), pose.Rotation(bone::chest) * On(side, turn) * glm::inverse(ArmAtRest(side)));
    pose[Of(bone::forearm, side)].rotation = ArmJoint(side, AngleAxis(-limb.bend, worldRight));
}

// Brings the wrist a share of the way from where the arm has it to `wrist`.
void ReachArm(Pose& pose, Side side, Vec3 wrist, Vec3 elbow, float share)
{
    const std::array bones{Of(bone::collar, side), Of(bone::upperArm, side), Of(bone::forearm, side)};
    // The full reach is solved below and then blended with these, so a share of 0 leaves the arm
    // as it was and 1 reaches all the way.
    const std::array before{pose[bones[0]].rotation, pose[bones[1]].rotation, pose[bones[2]].rotation};
    // Dividing by the arm's length of 0.56 gives a vector of about 1 for a target at arm's length,
    // and a shorter one for a near target.
    Shrug(pose, side, glm::inverse(pose.Rotation(bone::chest)) * (wrist - pose.Position(bones[1])) / -arm::wrist);
    pose.Reach(Of(bone::hand, side), wrist, elbow);
    for (size_t i = 0; i < bones.size(); ++i)
        pose[bones[i]].rotation = Slerp(before[i], pose[bones[i]].rotation, share);
}

// Closes a hand round a handle, turned on it so that the wrist lies towards its own arm.
void Grasp(Pose& pose, Side side, Vec3 point, Vec3 blade, Vec3 elbow, float share)
{
    const int hand = Of(bone::hand, side);
    const Vec3 toArm = Normalized(pose.Position(Of(bone::upperArm, side)) - point) + 0.9f * Normalized(elbow);
    // Lays the slanting handle axis of the palm along the blade, with the hand's upward direction,
    // where the forearm is, towards the arm.
    const Quat turn = LookRotation(blade, toArm) * glm::inverse(LookRotation(arm::handleAxis, worldUp));
    const Quat before = pose[hand].rotation;
    // The wrist is aimed so that the centre of the fist, not the wrist, ends up on the point. The
    // fist's centre is 0.08 below the wrist.
    ReachArm(pose, side, point - turn * On(side, arm::fistCentre - Vec3(0, arm::wrist, 0)), elbow, share);
    pose.Orient(hand, turn * glm::inverse(ArmAtRest(side)));
    pose[hand].rotation = Slerp(before, pose[hand].rotation, share);
}

void SolveArm(const Posture& posture, Side side, Pose& pose)
{
    const Posture::Arm& limb = posture.arms[side];
    SwingArm(limb, side, pose);
    if (limb.reach > 0)
        ReachArm(pose, side, limb.wrist, limb.elbow, limb.reach);
    // Half the roll goes to the forearm and half to the hand, so 15 degrees become 7.5 at each.
    // This has to follow the reach, which sets the forearm anew.
    pose[Of(bone::forearm, side)].rotation *= ArmJoint(side, AngleAxis(-limb.roll / 2, worldUp));
    pose[Of(bone::hand, side)].rotation =
        ArmJoint(side, AngleAxis(-limb.roll / 2, worldUp) * AngleAxis(-limb.flex, worldForward));
    pose[Of(bone::fingers, side)].rotation = ArmJoint(side, AngleAxis(-85 * limb.curl, worldForward));
    pose[Of(bone::fingertips, side)].rotation = ArmJoint(side, AngleAxis(-100 * limb.curl, worldForward));
    if (limb.hold <= 0)
        return;

    if (side == Left) {
        Grasp(pose, side, posture.grip, posture.blade, limb.elbow, limb.hold);
        // The bat follows the posture rather than the hand. At a partial hold it is blended with
        // no rotation, which is how it rests in the hand.
        pose.Orient(bone::bat, BatTurn(posture.blade, posture.batFace) * glm::inverse(BatAtRest()));
        pose[bone::bat].rotation = Slerp(noRotation, pose[bone::bat].rotation, limb.hold);
    } else {
        // Read from the bat as the left arm has just left it, so the left must be solved first.
        const Vec3 point = AlongBat(pose, bat::bottomHand);
        Grasp(pose, side, point, point - AlongBat(pose, 0), limb.elbow, limb.hold);
    }
}

// The way that the middle joint of a limb sticks out.
Vec3 BendOf(const Pose& pose, int upper, int middle, int end)
{
    return Normalized(2.0f * pose.Position(middle) - pose.Position(upper) - pose.Position(end));
}

using Numbers = std::array<float, sizeof(Posture) / sizeof(float)>;

// Level where the two disagree, which keeps a curve from overshooting its keys.
float SlopeBetween(float before, float after)
{
    // The harmonic mean, which leans to the gentler slope: 1 and 3 give 6 / 4 = 1.5. Testing the
    // product also keeps the divisor from being 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace

Mat4 arm::ToRest()
{
    Mat4 matrix = glm::mat4_cast(ArmAtRest(Right));
    matrix[3] = Vec4(shoulderJoint, 1);
    return matrix;
}

Mat4 bat::ToRest()
{
    static const Mat4 toRest = [] {
        Mat4 matrix = glm::mat4_cast(BatAtRest());
        matrix[3] = Vec4(ArmPoint(Left, arm::fistCentre), 1);
        return matrix;
    }();
    return toRest;
}

const gfx::SkeletonPtr& FigureSkeleton()
{
    static const gfx::SkeletonPtr skeleton = MakeSkeleton();
    return skeleton;
}

Vec3 PalmOf(const Pose& pose, Side side)
{
    // A point on the inner side of the hand, level with the knuckles.
    return pose.Carry(Of(bone::hand, side), ArmPoint(side, {-0.045f, arm::knuckles, 0}));
}

Vec3 SweetSpotOf(const Pose& pose)
{
    return AlongBat(pose, bat::sweetSpot);
}

void ShiftBat(Pose& pose, Vec3 offset)
{
    // Targets are taken from this copy, because moving the hips below carries all the limbs along.
    const Pose before = pose;
    const Vec3 pivot = AlongBat(before, 0);
    const Vec3 shaft = SweetSpotOf(before) - pivot;
    // Tips the shaft about the top hand by 0.6 of the offset. The cap of 0.5 is shorter than the
    // shaft's 0.6, so the sum cannot vanish.
    const Quat angled(glm::normalize(shaft), glm::normalize(shaft + MoveTowards(Vec3(0), 0.6f * offset, 0.5f)));
    // What the angling already achieved is taken off, and the rest is left for reaching. An offset
    // of 0.2 square to the shaft gets about 0.12 from angling, leaving about 0.08.
    offset -= angled * shaft - shaft;

    // The hips follow over half of the way sideways, and readily downwards but hardly upwards:
    // -0.2 in y lowers them by 0.12, while +0.2 raises them by 0.02.
    const Vec3 lean{0.55f * offset.x, offset.y * (offset.y < 0 ? 0.6f : 0.1f), 0.55f * offset.z};
    pose.Place(bone::hips, before.Position(bone::hips) + lean);
    // The left goes first, as its hand carries the bat.
    for (const Side side : bothSides) {
        const int foot = Of(bone::foot, side);
        const int hand = Of(bone::hand, side);
        pose.Reach(foot, before.Position(foot), BendOf(before, Of(bone::thigh, side), Of(bone::shin, side), foot));
        const Vec3 elbow = BendOf(before, Of(bone::upperArm, side), Of(bone::forearm, side), hand);
        const Vec3 wrist = pivot + angled * (before.Position(hand) - pivot);
        pose.Reach(hand, wrist + offset, elbow).Orient(hand, angled * before.Rotation(hand));
        // The bottom hand goes only as far as the top hand could.
        offset = pose.Position(hand) - wrist;
    }
}

Posture& Posture::Hips(Vec3 position, Vec3 turn)
{
    hips = position;
    hipsTurn = turn;
    return *this;
}

Posture& Posture::Chest(Vec3 turn)
{
    chestTurn = turn;
    return *this;
}

Posture& Posture::Head(Vec3 turn)
{
    headTurn = turn;
    return *this;
}

Posture& Posture::Foot(Side side, Vec3 position, float turn, float heelLift)
{
    legs[side] = {position, turn, heelLift};
    return *this;
}

// Cancels an earlier Reach or hold for this arm, so the last of these calls wins.
Posture& Posture::Swing(Side side, float swing, float out, float bend, float twist)
{
    Arm& limb = arms[side];
    limb.swing = swing;
    limb.out = out;
    limb.bend = bend;
    limb.twist = twist;
    limb.reach = limb.hold = 0;
    return *this;
}

Posture& Posture::Reach(Side side, Vec3 wrist, Vec3 elbow)
{
    Arm& limb = arms[side];
    limb.wrist = wrist;
    limb.elbow = elbow;
    limb.reach = 1;
    limb.hold = 0;
    return *this;
}

Posture& Posture::Hand(Side side, float curl, float roll, float flex)
{
    arms[side].curl = curl;
    arms[side].roll = roll;
    arms[side].flex = flex;
    return *this;
}

// Curls the left hand shut, so a looser grip needs a call to Hand after this one. The lengths of
// `along` and `face` do not matter.
Posture& Posture::Bat(Vec3 top, Vec3 along, Vec3 face)
{
    grip = top;
    blade = Normalized(along);
    batFace = Normalized(face);
    arms[Left].hold = arms[Left].curl = 1;
    arms[Left].reach = 0;
    return *this;
}

// Adds the right hand and both elbows. The handle's place and the left hand's hold come from Bat.
Posture& Posture::BothHands(Vec3 leftElbow, Vec3 rightElbow)
{
    arms[Left].elbow = leftElbow;
    arms[Right].elbow = rightElbow;
    arms[Right].hold = arms[Right].curl = 1;
    arms[Right].reach = 0;
    return *this;
}

// Solves the trunk on a fresh pose, so the answer includes any sinking of the hips that the feet
// ask for.
Vec3 Posture::Shoulders() const
{
    Pose pose(FigureSkeleton());
    SolveTrunk(*this, pose);
    return pose.Carry(bone::chest, {0, shoulderJoint.y, shoulderJoint.z});
}

// An arm's swing, out, bend and twist are told from its own side, so they change places without
// changing sign.
Posture Posture::Mirrored() const
{
    Posture mirrored = *this;
    std::swap(mirrored.legs[Left], mirrored.legs[Right]);
    std::swap(mirrored.arms[Left], mirrored.arms[Right]);
    mirrored.hips.x *= -1;
    for (Vec3* turn : {&mirrored.hipsTurn, &mirrored.chestTurn, &mirrored.headTurn})
        *turn *= Vec3(1, -1, -1);
    for (const Side side : bothSides) {
        mirrored.legs[side].foot.x *= -1;
        mirrored.legs[side].turn *= -1;
        mirrored.arms[side].wrist.x *= -1;
        mirrored.arms[side].elbow.x *= -1;
    }
    return mirrored;
}

// Weights such as reach and hold are blended too, so halfway from a swing to a reach the arm
// reaches by half. Angles are plain numbers: from 170 to -170 goes through 0, not through 180.
Posture Posture::Towards(const Posture& other, float share) const
{
    auto numbers = std::bit_cast<Numbers>(*this);
    const auto others = std::bit_cast<Numbers>(other);
    for (size_t i = 0; i < numbers.size(); ++i)
        numbers[i] = Lerp(numbers[i], others[i], share);
    return std::bit_cast<Posture>(numbers);
}

void Posture::Solve(Pose& pose) const
{
    // SolveArm writes this bone only for a left hand with some hold, so an earlier turn would
    // otherwise linger.
    pose[bone::bat] = {};
    SolveTrunk(*this, pose);
    for (const Side side : bothSides) {
        SolveLeg(legs[side], side, pose);
        SolveArm(*this, side, pose);
    }
    if (arms[Right].hold < 1)
        return;

    // Where the bottom hand falls short of the handle, the top hand brings the bat to it.
    const Vec3 fist = pose.Carry(Of(bone::hand, Right), ArmPoint(Right, arm::fistCentre));
    // Moving the top hand by the gap moves the bat with it, and the handle comes to the fist. Gaps
    // under a thousandth are ignored.
    if (const Vec3 gap = fist - AlongBat(pose, bat::bottomHand); SquaredLength(gap) > 1e-6f) {
        const int topHand = Of(bone::hand, Left);
        pose.Reach(topHand, pose.Position(topHand) + gap, arms[Left].elbow);
    }
}

// Keys must be added in order of time, as At searches them by halves.
Motion& Motion::Key(float time, Posture posture)
{
    // Targets that this key does not use are put where the hands are, so that a neighbour's are approached from there.
    Pose pose(FigureSkeleton());
    posture.Solve(pose);
    for (const Side side : bothSides) {
        Posture::Arm& limb = posture.arms[side];
        if (limb.reach == 0)
            limb.wrist = pose.Position(Of(bone::hand, side));
        if (limb.reach == 0 && limb.hold == 0)
            limb.elbow = BendOf(pose, Of(bone::upperArm, side), Of(bone::forearm, side), Of(bone::hand, side));
    }
    if (posture.arms[Left].hold == 0) {
        // Undoes what SolveArm does to place a held bat, so a key without a hold records the bat
        // where the hand carries it.
        const Quat turn = pose.Rotation(bone::bat) * BatAtRest();
        posture.grip = pose.Position(bone::bat);
        posture.blade = turn * -worldUp;
        posture.batFace = turn * worldForward;
    }
    keys.push_back({time, posture});
    return *this;
}

// Needs at least one key, and lasts until the last one.
gfx::Clip Motion::Once() const
{
    return ToClip(keys.back().time, 0);
}

// Between the last key and `length` the motion returns to the first key: with keys at 0 and 0.6, a
// length of 0.8 leaves 0.2 for that.
gfx::Clip Motion::Loop(float length) const
{
    return ToClip(length, length).Loop(length);
}

Posture Motion::At(float time, float loopLength) const
{
    const int count = Count(keys);
    // The number of keys at or before `time`. Of the four gathered below, the middle two enclose
    // the time and the outer two give the slopes.
    const int passed = static_cast<int>(std::ranges::upper_bound(keys, time, {}, &Keyframe::time) - keys.begin());
    std::array<Numbers, 4> values;
    std::array<float, 4> times;
    for (int i = 0; i < 4; ++i) {
        const int index = passed - 2 + i;
        // Indices beyond either end wrap to another lap, with their times shifted to match. With 3
        // keys, all passed, indices 1, 2, 3 and 4 use keys 1, 2, 0 and 1, the last two a lap
        // later. Without a loop they stay at the end keys.
        const int laps = loopLength > 0 ? FloorToInt(static_cast<float>(index) / count) : 0;
        const Keyframe& key = keys[Clamp(index - laps * count, 0, count - 1)];
        values[i] = std::bit_cast<Numbers>(key.posture);
        times[i] = key.time + laps * loopLength;
    }

    const float span = times[2] - times[1];
    const float t = InverseLerp(times[1], times[2], time);
    // Rescales the neighbouring change to this span's length, so that speeds match across a key.
    // Where an end key is repeated the scale is 0, and the motion starts or stops gently.
    const float beforeScale = times[1] > times[0] ? span / (times[1] - times[0]) : 0;
    const float afterScale = times[3] > times[2] ? span / (times[3] - times[2]) : 0;
    Numbers result = values[1];
    for (size_t i = 0; i < result.size(); ++i) {
        const float change = values[2][i] - values[1][i];
        const float leaving = SlopeBetween((values[1][i] - values[0][i]) * beforeScale, change);
        const float arriving = SlopeBetween(change, (values[3][i] - values[2][i]) * afterScale);
        // A cubic that starts at the second value and ends at the third, with the slopes `leaving`
        // and `arriving`. With both at 0 it is a plain ease in and out.
        result[i] += change * t * t * (3 - 2 * t) + leaving * t * (1 - t) * (1 - t) + arriving * t * t * (t - 1);
    }
    return std::bit_cast<Posture>(result);
}

gfx::Clip Motion::ToClip(float length, float loopLength) const
{
    // The clip's one key only gives it its length.
    return gfx::Clip().Key(length, Pose(FigureSkeleton())).Adjust([motion = *this, loopLength](Pose& pose, float time) {
        // The clip keeps its own copy of the motion, so it outlives the Motion and does not see
        // keys added later.
        motion.At(time, loopLength).Solve(pose);
    });
}

} // namespace luminars::art
