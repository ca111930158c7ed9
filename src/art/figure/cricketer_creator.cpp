/*
 * Dresses and animates one cricketer. Create or CreateAnon sets the equipment, which decides the
 * set of clips, and then the kit. After that, callers steer the figure with triggers, animator
 * values, a ball to hit and a point to watch. Update turns these into a choice of clip and a gaze,
 * and the animator calls AdjustPose to bend the pose towards the ball and the watched point. The
 * last trigger and the clip before a run are remembered here, so they must be kept in step with
 * what the animator plays.
 */
#include "art/figure/cricketer_creator.h"

#include "art/figure/figure_clips.h"
#include "art/figure/figure_renderer.h"
#include "art/figure/figure_rig.h"
#include "core/cricketer.h"
#include "core/master_cricketer_list.h"
#include "core/zb_team.h"
#include "services/zb_backend.h"

namespace luminars {
namespace {

constexpr int anonymousNumber = 21;

// In metres a second: slower than the first is standing, and the run's stride is made for the second.
constexpr float slowestRun = 0.7f;
constexpr float naturalRun = 6.5f;

// How far a stroke can be bent, and how long after contact it is its own again.
constexpr float longestStretch = 0.85f;
constexpr float stretchRecovery = 0.3f;

// At this rate the gaze takes a fifth of a second to come fully on or to fade out.
constexpr float gazeTurnsPerSecond = 5;
constexpr float widestGaze = 65;

// The clips that running may interrupt; others are left to finish. "RunningLoop" is not among
// them, so a run under way is not started afresh on each step.
bool MayBreakIntoRun(std::string_view clip)
{
    return clip == "Standing" || clip.starts_with("Ready") || clip == "FielderCelebrate" || clip == "BowlerCelebrate";
}

} // namespace

CricketerCreator& CricketerCreator::AddTo(Node& parent, std::string name)
{
    return parent.CreateChild(std::move(name)).AddComponent<CricketerCreator>();
}

void CricketerCreator::OnAttach()
{
    animator = &GetNode().AddComponent<gfx::Animator>(art::FielderBowlerClips(false));
    // "TimeScale" slows or speeds only a figure without a bat; a batter keeps to the plain clock.
    animator->timeSource = [this] {
        return Clock::step * (GetEquipment().bat ? 1 : animator->GetFloat("TimeScale", 1));
    };
    animator->adjustPose = [this](gfx::Pose& pose) { AdjustPose(pose); };
    renderer = &GetNode().AddComponent<art::FigureRenderer>(*this);
}

void CricketerCreator::Start()
{
    MasterCricketerList::PopulateList();
}

void CricketerCreator::Update()
{
    FollowRunSpeed();
    FollowGaze();
    // The stroke may begin a step later than it was aimed, so one step without a stroke clip is
    // forgiven. On the second the target is dropped, and a later stroke is not bent towards an old
    // ball.
    if (strokeTarget && !art::StrokeContact(animator->CurrentClip()) && ++stepsWithoutStroke > 1)
        strokeTarget.reset();
}

// Both the cricketer and the team may be null, which gives an empty name, number 0 and no kit or
// logo. The cricketer is kept as a bare pointer and must outlive its use here, while the team is
// shared.
void CricketerCreator::Create(const Cricketer* c, std::shared_ptr<const ZBTeam> team, Equipment newEquipment)
{
    cricketer = c;
    myTeam = std::move(team);
    Equip(newEquipment, c && !c->GetInfoBool(CricketerInfoType::BowlingRightHanded));

    const ZBKit* kit = myTeam ? ZBBackend::GetKit(myTeam->kitID) : nullptr;
    const ZBLogo* logo = myTeam ? ZBBackend::GetLogo(myTeam->logoTexture) : nullptr;
    kitCreator.SetKit(c ? c->PrefName() : "", c ? c->GetInfoInt(CricketerInfoType::KitNumber) : 0, kit, logo, c);
    SetKitTexture(kit);
}

void CricketerCreator::Create(const Cricketer* c, const ZBTeam& team, Equipment newEquipment)
{
    Create(c, std::make_shared<const ZBTeam>(team), newEquipment);
}

void CricketerCreator::CreateAnon(const ZBKit* kit, Equipment newEquipment)
{
    Equip(newEquipment, false);
    kitCreator.SetKit("PLAYER", anonymousNumber, kit, nullptr, nullptr);
    SetKitTexture(kit);
}

void CricketerCreator::SetKitTexture(const ZBKit* kit)
{
    // Without a kit the outfit keeps the colours it had.
    if (kit)
        renderer->outfit.Tint(*kit);
}

void CricketerCreator::SetHelmet(bool isShown)
{
    renderer->outfit.equipment.helmet = isShown;
}

void CricketerCreator::SetGloves(bool isShown)
{
    renderer->outfit.equipment.gloves = isShown;
}

void CricketerCreator::SetPads(bool isShown)
{
    renderer->outfit.equipment.pads = isShown;
}

void CricketerCreator::SetBat(bool isShown)
{
    renderer->outfit.equipment.bat = isShown;
}

void CricketerCreator::SetCap(bool isShown)
{
    renderer->outfit.equipment.cap = isShown;
}

void CricketerCreator::SetShoes(bool isShown)
{
    renderer->outfit.hasShoes = isShown;
}

const Equipment& CricketerCreator::GetEquipment() const
{
    return renderer->outfit.equipment;
}

void CricketerCreator::Equip(Equipment newEquipment, bool bowlsLeftArm)
{
    renderer->outfit.equipment = newEquipment;
    // The bowling arm picks between two sets of clips for fielders and bowlers. Batters have a
    // single set, so with a bat the arm is ignored.
    isLeftArmed = bowlsLeftArm && !newEquipment.bat;
    const gfx::ClipSetPtr& clips = newEquipment.bat ? art::BatterClips() : art::FielderBowlerClips(isLeftArmed);
    // Setting the same clips again is skipped, so a change of gloves or cap does not disturb the
    // animation.
    if (clips == animator->Clips())
        return;
    animator->SetClips(clips);
    // The new set has not had the last trigger, and may not know it.
    ResetAnimationTrigger(std::exchange(lastAnimat, {}));
}

void CricketerCreator::PlayAnimation(eAnimation animation)
{
    // As a trigger, "Idle" is a batter's stance.
    animator->Play(animation == eAnimation::Idle ? "Standing" : EnumName(animation));
    // With these forgotten, the next trigger is not mistaken for a repeat, and the end of a run
    // does not bring back a clip from before this one.
    lastAnimat.clear();
    clipBeforeRun.clear();
}

void CricketerCreator::SetAnimationTrigger(std::string_view trigger)
{
    // A repeated trigger is ignored, so a caller may ask for the same one on every step. A new one
    // first withdraws the last, which could otherwise still be waiting to fire.
    if (trigger == lastAnimat)
        return;
    ResetAnimationTrigger(lastAnimat);
    animator->SetTrigger(trigger);
    animator->speed = 1;
    lastAnimat = trigger;
}

void CricketerCreator::SetAnimationTrigger(eAnimationTrigger trigger)
{
    SetAnimationTrigger(EnumName(trigger));
}

void CricketerCreator::ResetAnimationTrigger(std::string_view trigger)
{
    animator->ResetTrigger(trigger);
}

// The position is in world space, and AdjustPose converts it to the figure's own space.
void CricketerCreator::AimStrokeAt(Vec3 ballPosition)
{
    strokeTarget = ballPosition;
    stepsWithoutStroke = 0;
}

void CricketerCreator::Watch(std::optional<Vec3> point)
{
    watched = point;
    // If the last gaze has faded out completely, the eyes start at the new point. Otherwise they
    // glide there from the old one. With no point, the old one is kept while the gaze fades.
    if (point && gazeWeight == 0)
        gaze = *point;
}

Vec3 CricketerCreator::BallHandPosition() const
{
    return GetNode().LocalToWorld(art::PalmOf(animator->GetPose(), isLeftArmed ? art::Left : art::Right));
}

Vec3 CricketerCreator::SweetSpotPosition() const
{
    return GetNode().LocalToWorld(art::SweetSpotOf(animator->GetPose()));
}

void CricketerCreator::FollowRunSpeed()
{
    const std::string clip = animator->CurrentClip();
    const bool isCelebrating = animator->GetBool("Celebrate");
    // This is true only on the step when the celebration ends. A player who ran off while
    // celebrating must also have the clip he would return to replaced, or he would start cheering
    // again when he stops.
    if (std::exchange(wasCelebrating, isCelebrating) && !isCelebrating) {
        if (clip == "FielderCelebrate")
            animator->Play("Standing");
        if (clipBeforeRun == "FielderCelebrate")
            clipBeforeRun = "Standing";
    }

    // "RunSpeed" holds a tenth of the squared speed: 4.225 gives the root of 42.25, which is 6.5
    // metres a second. Negative values count as standing.
    const float speed = std::sqrt(std::max(0.0f, animator->GetFloat("RunSpeed") * 10));
    if (clip != "RunningLoop")
        clipBeforeRun.clear();
    if (speed >= slowestRun && MayBreakIntoRun(clip)) {
        clipBeforeRun = clip;
        animator->Play("RunningLoop");
    } else if (speed < slowestRun && !clipBeforeRun.empty()) {
        animator->Play(std::exchange(clipBeforeRun, {}));
    }
    // At 6.5 metres a second the stride is 1. At half that it would be 0.5, but it is held at 0.7.
    animator->SetFloat("Stride", clipBeforeRun.empty() ? 1 : Clamp(speed / naturalRun, 0.7f, 1.35f));
}

void CricketerCreator::FollowGaze()
{
    gazeWeight = MoveTowards(gazeWeight, watched ? 1.0f : 0.0f, gazeTurnsPerSecond * Clock::step);
    if (watched)
        gaze = Lerp(gaze, *watched, 3 * gazeTurnsPerSecond * Clock::step);
}

void CricketerCreator::AdjustPose(gfx::Pose& pose) const
{
    if (const auto contact = strokeTarget ? art::StrokeContact(animator->CurrentClip()) : std::nullopt) {
        const float time = animator->Time();
        // The share climbs from 0 at the start of the stroke to 1 at contact, and is back to 0
        // after a further 0.3 seconds. At contact the bat is moved by the whole miss, up to 0.85,
        // so a miss of 1 still falls 0.15 short.
        const float share = glm::smoothstep(0.0f, contact->time, time) -
                            glm::smoothstep(contact->time, contact->time + stretchRecovery, time);
        const Vec3 miss = GetNode().WorldToLocal(*strokeTarget) - contact->point;
        if (share > 0)
            art::ShiftBat(pose, MoveTowards(Vec3(0), miss, longestStretch) * share);
    }

    if (gazeWeight > 0) {
        const Vec3 toPoint = GetNode().WorldToLocal(gaze) - pose.Position(art::bone::head);
        const float angle = AngleBetween(pose.Rotation(art::bone::chest) * worldForward, toPoint);
        // What is right behind him he gives up on, rather than snapping from one shoulder to the other.
        const float share = gazeWeight * widestGaze / std::max(angle, widestGaze) * InverseLerp(170, 130, angle);
        const Quat looking = Slerp(pose.Rotation(art::bone::head), LookRotation(toPoint), share);
        // The neck takes a smaller part of the turn. The head's rotation was worked out beforehand
        // and is set last, so the neck's movement does not change where it ends up.
        pose.Orient(art::bone::neck, Slerp(pose.Rotation(art::bone::neck), looking, 0.3f * share));
        pose.Orient(art::bone::head, looking);
    }
}

void CricketerCreator_Old::Start()
{
    MasterCricketerList::PopulateList();
}

} // namespace luminars
