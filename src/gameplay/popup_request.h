#pragma once

#include "engine/base/vector.h"
#include "match/zb_batter.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace luminars {

class ZBBowler;
class ZBGameControl;
class ZBMatch;
struct ZBMatchData;
class ZBSeriesProgress;

// What the match asks its interface to show: one type for each kind of panel.
namespace popup {

struct Text {
    std::string text;
};

struct IntroMatchOpponent {
    std::shared_ptr<ZBMatch> match;
    std::string text;
};

struct IntroMatchPvP {
    std::shared_ptr<ZBMatch> match;
    std::string text;
};

struct MatchDetails {
    std::string text;
    // Either may be null.
    std::shared_ptr<ZBMatchData> matchData;
    std::shared_ptr<ZBSeriesProgress> series;
    int runsToWin = 0;
    int ballsLeft = 0;
};

// Tap for the next ball.
struct Wait {
    std::string text;
};

struct RunsSmall {
    std::string text;
    ZBGameControl* gameControl = nullptr;
};

struct Boundary {
    int runs = 0;
    Vec3 landingSpot{};
    ZBGameControl* gameControl = nullptr;
};
struct Four : Boundary {};
struct Sixer : Boundary {};

struct BatterOut {
    // The cricketers may be null.
    const Cricketer* batter = nullptr;
    int score = 0;
    int ballsFaced = 0;
    // 0 for a batter who faced no ball.
    float strikeRate = 0;
    ZBBatter::HowOut howOut = ZBBatter::HowOut::NotOut;
    const Cricketer* bowler = nullptr;
    const Cricketer* fielder = nullptr;
    int fours = 0;
    int sixes = 0;
};

struct NewBatter {
    std::shared_ptr<CricketerModified> batter;
};

struct BattervBowler {
    const Cricketer* batter = nullptr;
    const Cricketer* bowler = nullptr;
};

struct EndOver {
    std::string text;
    ZBGameControl* gameControl = nullptr;
};

struct PvpLoading {
    std::string text;
};

struct PvpDisconnected {};

struct LoadingExitMatch {};

struct GameOver {
    std::shared_ptr<ZBMatch> match;
    // These arrange the figures: both sides', and then the winner's alone. Either may be empty.
    std::function<void()> layOut;
    std::function<void()> showWinner;
    std::variant<std::monostate, const ZBBatter*, const ZBBowler*> playerOfTheMatch;
};

struct Tutorial {
    enum class Step {
        Intro,
        FirstBall,
        SecondBall,
        ThirdBall,
        FourthBall,
        Run,
        Smash,
        SwipeExplain,
        Complete,
        Timing,
        Hexagon,
        Stamina_Intro,
        Stamina_Down,
        Stamina_NoSlog,
        Stamina_Complete,
        Confidence_Intro,
        Confidence_GoUp,
        Confidence_Higher,
        Confidence_Complete,
        PVP_Intro,
    };
    Step step = Step::Intro;
};

} // namespace popup

using PopupRequest = std::variant<popup::Text, popup::IntroMatchOpponent, popup::IntroMatchPvP, popup::MatchDetails,
                                  popup::Wait, popup::RunsSmall, popup::Four, popup::Sixer, popup::BatterOut,
                                  popup::NewBatter, popup::EndOver, popup::PvpLoading, popup::PvpDisconnected,
                                  popup::Tutorial, popup::BattervBowler, popup::LoadingExitMatch, popup::GameOver>;

} // namespace luminars
