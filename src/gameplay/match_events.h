#pragma once

#include "gameplay/deliveries.h"
#include "match/zb_batter.h"

#include <memory>

// What the match tells those who only watch it. The events themselves are members of ZBGameControl, ZBGameBatter,
// ZBGameBowler and ZBGameInput. The pointers hold for as long as the match scene is open.

namespace luminars {

class ZBBowler;
class ZBGameBall;
class ZBGameBatter;
class ZBGameBowler;
class ZBGameControl;
class ZBMatch;
struct ZBMatchData;

struct ZBEventIntro {
    ZBGameControl* gameControl = nullptr;
};

struct ZBEventFirstBall {
    ZBGameBall* ball = nullptr;
    // Null for a match without a definition, such as the test match.
    std::shared_ptr<ZBMatchData> matchData;
    std::shared_ptr<ZBMatch> match;
};

struct ZBEventUpdateScore {
    std::shared_ptr<ZBMatch> match;
    bool batterIsAI = false;
    bool bowlerIsAI = false;
    bool showScore = true;
    bool showTarget = true;
    bool showPlayers = true;
    bool showPlayerCards = true;
    // What the previous ball brought.
    int scoreChange = 0;
    bool wicketChange = false;
};

struct ZBEventOut {
    ZBBatter::HowOut howout = ZBBatter::HowOut::NotOut;
};

struct ZBEventHit {
    bool powerful = false;
};

struct ZBEventRuns {
    int score = 0;
};

struct ZBEventBowled {
    Vec3 ballLandingPoint{};
};

struct ZBEventBowledComplete {
    Vec3 ballLandingPoint{};
};

struct EvtBowlNewBall {
    float skillVsBatter = 0;
    ZBBatter* batter = nullptr;
    ZBBowler* bowler = nullptr;
    ZBGameBowler* gameBowler = nullptr;
};

struct EvtBatNewBall {
    float battingSkillVsBowler = 0;
    ZBBatter* batter = nullptr;
    ZBBatter* runner = nullptr;
    ZBBowler* bowler = nullptr;
    bool showAssistsHex = false;
    bool showAssistsTiming = false;
    ZBGameBatter* gameBatter = nullptr;
};

struct OnAimShotEvent {
    // From `origin`, where the press began, to `rawPosition`, the point of the ground that is pressed now.
    Vec3 worldPosition{};
    bool isSwipe = false;
    Vec3 origin{};
    // From the striker.
    Vec3 normalisedDirection{};
    Vec3 rawPosition{};
    // From the striker's point of view, so mirrored for a left-hander.
    ShotPlaces shotPlacement = ShotPlaces::Illegal;
    float powerPercent = 0;
    float touchTime = 0;
    bool isLofted = false;
};

// The live timing of a delivery.
struct PowerUp {
    ZBGameBall* ball = nullptr;
    ShotPlaces shotPlacement = ShotPlaces::Illegal;
    // 1, 0.9, 0.7, 0.5, 0.2 or 0.
    float timing = 0;
    // How far the ball has still to come to the hitting point. Negative once it is past.
    float timingRaw = 0;
    bool isRightHanded = true;
    bool showHexagons = false;
    bool showBallTiming = false;
};

enum class HitTiming { Miss, Poor, Good, Perfect };

struct StructHitBall {
    static constexpr float perfectTiming = 1;
    static constexpr float niceTiming = 0.9f;

    ZBBatter* batter = nullptr;
    // The band of the swing; and that times `wrongShotMultiplier`, the factor of the zone.
    float timing = 0;
    float finalTiming = 0;
    float wrongShotMultiplier = 0;
    float power = 0;
    float rawTiming = 0;
    float confidenceChange = 0;
    float staminaChange = 0;
    // Where the bat meets the ball.
    Vec3 ballPosition{};
    bool isLofted = false;
    HitTiming hitTiming = HitTiming::Miss;
    TimingAndDirectionAndPower idealHitPlacement;

    bool IsNiceHit() const { return timing == niceTiming; }
    bool IsPerfectShot() const { return timing == perfectTiming; }
};

} // namespace luminars
