#pragma once

#include "art/figure/zb_kit_creator.h"
#include "engine/base/enums.h"
#include "engine/gfx/animator.h"

namespace luminars {

class Cricketer;
struct ZBTeam;

namespace art {
class FigureRenderer;
}

// What a figure wears and carries. Gloves without a bat are a keeper's.
struct Equipment {
    bool pads = false;
    bool helmet = false;
    bool gloves = false;
    bool bat = false;
    bool cap = false;

    static constexpr Equipment Bare() { return {}; }
    static constexpr Equipment CapOnly() { return {.cap = true}; }
    static constexpr Equipment Batter() { return {.pads = true, .helmet = true, .gloves = true, .bat = true}; }
    static constexpr Equipment Keeper() { return {.pads = true, .gloves = true, .cap = true}; }

    bool operator==(const Equipment&) const = default;
};

// A 3D cricketer: it dresses as someone from the roster and plays the clips that figure_clips.h lists.
//
//     CricketerCreator& figure = CricketerCreator::AddTo(playerParent);
//     figure.Create(cricketer, team, Equipment::Batter());
//     figure.SetAnimationTrigger(CricketerCreator::eAnimationTrigger::NewBatter);
//
// It is about 1.85 m tall, stands on its node's origin, faces the node's +z and brings its own ground shadow. A
// batter's +z is towards the bowler: the clips turn him side-on. No clip moves the node. A negative x scale on the node
// makes a left-handed batter, whose shirt still reads the right way. Nothing is modelled or painted until it is drawn,
// and dressing is cheap enough for every ball. A clone of the node is not a figure: call AddTo for each.
class CricketerCreator : public Component {
public:
    enum class eAnimationTrigger {
        Idle,
        RunnerIdle,
        Cut,
        Cover,
        Hook,
        Flick,
        CowCorner,
        Straight,
        OffSide,
        Fistpump,
        NewBatter,
        Out,
        MatchSetupIdle,
        MatchSetupIdle2,
        CelebrateWin,
        MournLoss,
        Idle2,
    };
    NESTED_ENUM(eAnimationTrigger, Idle, RunnerIdle, Cut, Cover, Hook, Flick, CowCorner, Straight, OffSide, Fistpump,
                NewBatter, Out, MatchSetupIdle, MatchSetupIdle2, CelebrateWin, MournLoss, Idle2)

    enum class eAnimation {
        Idle,
        BattingReady,
        Leave,
        BowlingFast,
        RunningLoop,
        FieldBall,
        FielderThrowBall,
        BatterStance,
        RunnerStance,
        BatterShotSlog,
        BatterShotDrive,
        SuperIdle,
    };
    NESTED_ENUM(eAnimation, Idle, BattingReady, Leave, BowlingFast, RunningLoop, FieldBall, FielderThrowBall, BatterStance,
                RunnerStance, BatterShotSlog, BatterShotDrive, SuperIdle)

    // Adds a child node that is a figure, in plain whites until it is dressed.
    static CricketerCreator& AddTo(Node& parent, std::string name = "cricketer");

    // Dressing.

    // The bat chooses the batter's clips; without it they are a fielder's and bowler's, for the cricketer's arm.
    // Without a team, or with a kit that no list holds, the figure keeps the colours it had.
    void Create(const Cricketer* c, std::shared_ptr<const ZBTeam> team, Equipment newEquipment);
    // For a team that is not shared, such as a table's row: MyTeam() is then a copy.
    void Create(const Cricketer* c, const ZBTeam& team, Equipment newEquipment);
    // Nobody in particular: "PLAYER", number 21.
    void CreateAnon(const ZBKit* kit, Equipment newEquipment);
    // Tints the pads, helmet and cap. To preview a kit, call this and kitCreator.ChangeKit.
    void SetKitTexture(const ZBKit* kit);

    void SetHelmet(bool isShown);
    void SetGloves(bool isShown);
    void SetPads(bool isShown);
    void SetBat(bool isShown);
    void SetCap(bool isShown);
    void SetShoes(bool isShown);

    const Cricketer* MyCricketer() const { return cricketer; }
    const std::shared_ptr<const ZBTeam>& MyTeam() const { return myTeam; }
    const Equipment& GetEquipment() const;

    // Motion.

    // For raw triggers, parameters and `speed`. Clips run on real time, times `speed`, and without a bat also times the
    // float "TimeScale". To follow another clock instead, replace the animator's `timeSource`.
    gfx::Animator& GetAnimator() const { return *animator; }
    // Starts at once, and may be called in every step. A trigger set in the same step wins, and the last trigger may be
    // set again afterwards.
    void PlayAnimation(eAnimation animation);
    // Acts at the end of the step and puts the animator's speed back to 1. A repeat of the last trigger is ignored.
    void SetAnimationTrigger(std::string_view trigger);
    void SetAnimationTrigger(eAnimationTrigger trigger);
    void ResetAnimationTrigger(std::string_view trigger);

    // Bends the stroke that is triggered in this step, or is under way, so that the middle of the bat passes through
    // this point of the world, as far as the batter can reach. The node may go on moving meanwhile.
    void AimStrokeAt(Vec3 ballPosition);
    // Turns the head towards a point of the world, within the neck's limits, until it is given nothing.
    void Watch(std::optional<Vec3> point);

    // In the world, as the figure stands now.

    // Where a ball sits in the bowling and throwing hand.
    Vec3 BallHandPosition() const;
    Vec3 SweetSpotPosition() const;

    ZBKitCreator kitCreator;

private:
    void OnAttach() override;
    void Start() override;
    void Update() override;

    void Equip(Equipment newEquipment, bool bowlsLeftArm);
    void FollowRunSpeed();
    void FollowGaze();
    void AdjustPose(gfx::Pose& pose) const;

    const Cricketer* cricketer = nullptr;
    std::shared_ptr<const ZBTeam> myTeam;
    gfx::Animator* animator = nullptr;
    art::FigureRenderer* renderer = nullptr;
    std::string lastAnimat;
    bool isLeftArmed = false;
    // What to go back to when "RunSpeed" drops. Empty unless that is what made the figure run.
    std::string clipBeforeRun;
    std::optional<Vec3> strokeTarget;
    // A trigger takes until the end of the step to start its stroke.
    int stepsWithoutStroke = 0;
    std::optional<Vec3> watched;
    Vec3 gaze{};
    float gazeWeight = 0;
    bool wasCelebrating = false;
};

// The figure component of older scenes. It dresses nobody, and only asks for the roster.
class CricketerCreator_Old : public Component {
public:
    void Create(const Cricketer*, const ZBTeam&, Equipment) {}

private:
    void Start() override;
};

} // namespace luminars
