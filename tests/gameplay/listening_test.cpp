#include "art/sound/sounds.h"
#include "data/sheet_pack.h"
#include "drive/cricket/match_robot.h"
#include "engine/audio/limiter.h"
#include "engine/audio/recording.h"
#include "gameplay/zb_game_batter.h"
#include "match/zb_match.h"
#include "services/zb_backend.h"
#include "support/match_scene_fixture.h"
#include "support/menus_fixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace luminars {
namespace {

using audio::Recording;
using testing::IsEmpty;

constexpr double rate = audio::Sound::sampleRate;

// Stretches of pure digital silence longer than `longest` seconds, between two times.
std::vector<std::string> Silences(const std::vector<float>& mix, double from, double to, double longest)
{
    constexpr float silent = 1.0f / (1 << 20);
    std::vector<std::string> found;
    const auto frames = static_cast<int64_t>(mix.size() / 2);
    int64_t quietSince = -1;
    for (int64_t frame = static_cast<int64_t>(from * rate); frame <= std::min<int64_t>(frames, to * rate); ++frame) {
        const bool isQuiet =
            frame < frames && std::abs(mix[2 * frame]) < silent && std::abs(mix[2 * frame + 1]) < silent;
        if (isQuiet && quietSince < 0)
            quietSince = frame;
        if (!isQuiet && quietSince >= 0) {
            if (frame - quietSince > longest * rate)
                found.push_back(
                    fmt::format("{:.0f} ms at {:.2f} s", 1000 * (frame - quietSince) / rate, quietSince / rate));
            quietSince = -1;
        }
    }
    return found;
}

// Cues of more than a second that ended at full cry: their last 50 ms are not well below the second before.
std::vector<std::string> EndsWithoutFade(const Recording& recording)
{
    constexpr double tail = 0.05;
    std::vector<std::string> found;
    for (const Recording::Cue& cue : recording.Cues()) {
        const std::optional<double> end = cue.End();
        if (!end || *end > recording.Seconds() || *end - cue.start < 1)
            continue;
        const std::vector<float> alone = recording.Mix([&](const Recording::Cue& other) { return &other == &cue; });
        const auto loudness = [&](double from, double to) {
            double power = 0;
            const auto first = static_cast<size_t>(std::max(0.0, from) * rate);
            const auto last = std::min(alone.size() / 2, static_cast<size_t>(to * rate));
            for (size_t frame = first; frame < last; ++frame)
                power += alone[2 * frame] * alone[2 * frame] + alone[2 * frame + 1] * alone[2 * frame + 1];
            return std::sqrt(power / std::max<size_t>(1, last - first));
        };
        const double before = loudness(*end - 1 - tail, *end - tail);
        const double last = loudness(*end - tail, *end);
        if (before > 1e-3 && last > 0.25 * before)
            found.push_back(
                fmt::format("{} at {:.2f} s: {:.0f}% of the second before", cue.name, *end, 100 * last / before));
    }
    return found;
}

float Peak(const std::vector<float>& mix)
{
    float peak = 0;
    for (const float sample : mix)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// The level in dBFS of the mix between two times.
double Level(const std::vector<float>& mix, double from, double to)
{
    double power = 0;
    const auto first = static_cast<size_t>(std::max(0.0, from) * rate);
    const auto last = std::min(mix.size() / 2, static_cast<size_t>(to * rate));
    for (size_t frame = first; frame < last; ++frame)
        power += (mix[2 * frame] * mix[2 * frame] + mix[2 * frame + 1] * mix[2 * frame + 1]) / 2;
    return 10 * std::log10(std::max(1e-20, power / std::max<size_t>(1, last - first)));
}

// How far, in dB, a cue lifts the crowd's bed at its loudest 0.3 s.
double Lift(const Recording& recording, const Recording::Cue& answer, const std::vector<float>& bed)
{
    const std::vector<float> both =
        recording.Mix([&](const Recording::Cue& cue) { return cue.name == "CrowdLoop" || &cue == &answer; });
    double lift = 0;
    for (double at = answer.start; at + 0.3 < answer.start + answer.sound->Length(); at += 0.05)
        lift = std::max(lift, Level(both, at, at + 0.3) - Level(bed, at, at + 0.3));
    return lift;
}

// The level in dB of a cue alone at its loudest 50 ms.
double Loudest(const Recording& recording, const Recording::Cue& cue)
{
    const std::vector<float> alone = recording.Mix([&](const Recording::Cue& other) { return &other == &cue; });
    double loudest = -200;
    for (double at = cue.start; at < cue.start + cue.sound->Length(); at += 0.01)
        loudest = std::max(loudest, Level(alone, at, at + 0.05));
    return loudest;
}

double FirstStart(const Recording& recording, std::string_view name)
{
    for (const Recording::Cue& cue : recording.Cues()) {
        if (cue.name == name)
            return cue.start;
    }
    ADD_FAILURE() << name << " never played";
    return recording.Seconds();
}

// The largest difference between one sample and the next: a step as large as a good part of the range is heard as a
// click, whatever plays around it.
float LargestStep(const std::vector<float>& mix, double from, double to)
{
    float largest = 0;
    const auto first = static_cast<size_t>(std::max(1.0, from * rate));
    const auto last = std::min(mix.size() / 2, static_cast<size_t>(to * rate));
    for (size_t frame = first; frame < last; ++frame) {
        for (const size_t side : {0, 1})
            largest = std::max(largest, std::abs(mix[2 * frame + side] - mix[2 * frame + side - 2]));
    }
    return largest;
}

// Listens to a session of the game as a player hears it, from the menus into a match and back.
using ListeningTest = MenusFixture;

TEST_F(ListeningTest, TheMusicAndTheCrowdNeverFallSilentOrStopDeadAndTheCrowdAnswersEachBall)
{
    const Recording recording;
    Start();
    // Past the end of the menu's loop, and round again.
    robot.Wait(45);
    ASSERT_TRUE(robot.Tap("#btnSeasons/#btnPlay"));
    ASSERT_TRUE(robot.Until([] { return drive::Robot::Sees("#trophies/#btnPlay"); }));
    ASSERT_TRUE(robot.Tap("#trophies/#btnPlay"));
    ASSERT_TRUE(robot.Until([] { return drive::FindMatch() != nullptr; }));
    ASSERT_TRUE(drive::MatchRobot(robot, drive::Skill::novice, 7).Play());
    ASSERT_TRUE(robot.Until([] { return drive::Robot::Sees("#ZBUIGameOverPanel/#btnClose"); }));
    const double resultShown = recording.Seconds();
    const ZBMatch& match = *ZBMatchTracker::CurrentStaticMatch();
    const int balls = match.TargetBalls() - match.BallsLeft();
    ASSERT_TRUE(robot.Tap("#ZBUIGameOverPanel/#btnClose"));
    ASSERT_TRUE(robot.Until([] { return IsOn(ScreenType::Menu_Results); }));
    robot.Wait(6);

    const std::vector<float> mix = recording.Mix();
    // The menu is silent until the start-up flow applies the saved setting, a moment after the music starts.
    const double menuMusicStart = FirstStart(recording, "MenuMusic");
    auto firstHeard = static_cast<size_t>(menuMusicStart * rate);
    while (firstHeard < mix.size() / 2 && mix[2 * firstHeard] == 0 && mix[2 * firstHeard + 1] == 0)
        ++firstHeard;
    EXPECT_LT(firstHeard / rate - menuMusicStart, 0.1);
    EXPECT_THAT(Silences(mix, firstHeard / rate, recording.Seconds(), 0.01), IsEmpty());
    EXPECT_THAT(EndsWithoutFade(recording), IsEmpty());
    // Loud enough moments together do not even need the limiter.
    EXPECT_LT(Peak(recording.Mix([](const Recording::Cue&) { return true; })), audio::Limiter::ceiling);

    // The music and the crowd are heard well, and the answer to every ball stands out from the crowd.
    const auto alone = [&](std::string_view name) {
        return recording.Mix([&](const Recording::Cue& cue) { return cue.name == name; });
    };
    const double menuStart = FirstStart(recording, "MenuMusic");
    EXPECT_GT(Level(alone("MenuMusic"), menuStart + 2, menuStart + 40), -24);
    const double matchStart = FirstStart(recording, "CrowdLoop");
    const std::vector<float> bed = alone("CrowdLoop");
    EXPECT_GT(Level(bed, matchStart + 2, matchStart + 40), -26);
    int answers = 0;
    for (const Recording::Cue& cue : recording.Cues()) {
        if (cue.name == "Boundary" || cue.name == "Six" || cue.name == "CrowdApplause" || cue.name == "CrowdSettle" ||
            cue.name == "CrowdWicket") {
            ++answers;
            EXPECT_GT(Lift(recording, cue, bed), 2.5) << cue.name << " at " << cue.start << " s";
        }
    }
    EXPECT_GT(answers, 3);

    // A hit sounds as one: the ball's first bounce after it is well under the crack of the bat.
    int hits = 0;
    for (const Recording::Cue& bat : recording.Cues()) {
        if (bat.name != "BatSoft" && bat.name != "BatHard")
            continue;
        ++hits;
        for (const Recording::Cue& bounce : recording.Cues()) {
            if (bounce.name == "Bounce" && bounce.start > bat.start && bounce.start < bat.start + 1) {
                EXPECT_GT(Loudest(recording, bat) - Loudest(recording, bounce), 12)
                    << "the hit at " << bat.start << " s";
            }
        }
    }
    EXPECT_GT(hits, 0);

    // The result is sounded once, as the match's panel first tells it, and not again on the results screen.
    std::vector<double> verdicts;
    for (const Recording::Cue& cue : recording.Cues()) {
        if (cue.name == "Victory" || cue.name == "Defeat")
            verdicts.push_back(cue.start);
    }
    ASSERT_EQ(Count(verdicts), 1);
    EXPECT_LE(verdicts[0], resultShown);
    EXPECT_GT(verdicts[0], resultShown - 2);

    // Between one run-up and the next, the crowd has something to say besides its bed.
    std::vector<double> runUps;
    for (const Recording::Cue& cue : recording.Cues()) {
        if (cue.name == "RunUp")
            runUps.push_back(cue.start);
    }
    EXPECT_EQ(Count(runUps), balls);
    runUps.push_back(recording.Seconds());
    for (int ball = 0; ball + 1 < Count(runUps); ++ball) {
        EXPECT_TRUE(std::ranges::any_of(recording.Cues(),
                                        [&](const Recording::Cue& cue) {
                                            const bool isCrowd =
                                                (cue.name.starts_with("Crowd") && cue.name != "CrowdLoop") ||
                                                cue.name == "Boundary" || cue.name == "Six";
                                            return isCrowd && cue.start > runUps[ball] && cue.start < runUps[ball + 1];
                                        }))
            << "ball " << ball + 1 << " at " << runUps[ball] << " s";
    }
}

// A new player's first match has a tip to show before it loads. The match's music still takes over from the
// stinger of its start without a lull between them.
TEST_F(ListeningTest, TheFirstMatchsMusicFollowsTheStingerOfItsStart)
{
    const Recording recording;
    Start("main", ScreenType::Menu_Questionnaire);
    ASSERT_TRUE(robot.Tap("#teamCard[2]"));
    ASSERT_TRUE(robot.Tap("#btnContinue"));
    ASSERT_TRUE(robot.Until([] { return drive::Robot::Sees("#Menu_PopupLoadingMatch"); }));
    ASSERT_TRUE(robot.Until([] { return drive::Robot::Sees("#ZBUIIntroMatchOpponentPanel"); }));
    robot.Wait(1);

    const Recording::Cue* stinger = nullptr;
    const Recording::Cue* intro = nullptr;
    for (const Recording::Cue& cue : recording.Cues()) {
        if (cue.name == "StartMatch")
            stinger = &cue;
        if (cue.name == "MatchIntro")
            intro = &cue;
    }
    ASSERT_TRUE(stinger && intro);
    const double stingerEnd = stinger->start + stinger->sound->Length();
    EXPECT_LT(intro->start - stingerEnd, 0.3)
        << "the intro comes " << intro->start - stinger->start << " s after the stinger starts";
    EXPECT_THAT(Silences(recording.Mix(), stinger->start, intro->start + 1, 0.01), IsEmpty());

    // The match's music comes in about as loud as the menu's, taken over the whole round of that.
    robot.Wait(3);
    const std::vector<float>& menuMusic = art::GetSound(art::Sfx::MenuMusic)->Samples();
    const double menuLevel = Level(menuMusic, 0, static_cast<double>(menuMusic.size()) / 2 / rate);
    const double introLevel =
        Level(recording.Mix([&](const Recording::Cue& cue) { return &cue == intro; }), intro->start, intro->start + 3);
    EXPECT_NEAR(introLevel, menuLevel, 3);
}

// A card turned over in a pack is heard over the music, the crowd cheering a rare one, and neither needs the limiter
// nor clicks.
TEST_F(ListeningTest, APacksRevealsRingOutOverTheMusicWithoutTheLimiterOrAClick)
{
    const Recording recording;
    Start();
    robot.Wait(2);
    const double firstPack = recording.Seconds();
    // A rare card, a choice of one from several, and a pack of many cards.
    for (const char* id : {"firstBigPlayerLoan", "LoanSuperstarsSingle", "StorePack2"}) {
        ZBPack pack = *ZBBackend::GetPack(id);
        pack.id = fmt::format("listened{}", id);
        Menus().AwardPack(pack);
        ASSERT_TRUE(robot.Until([] { return drive::Robot::Sees("#btnNext"); }));
        robot.Wait(1.5f);
        ASSERT_TRUE(robot.Tap("#btnNext"));
        // As a player who watches each card turn over before tapping on.
        for (int taps = 0; taps < 30 && IsOn(ScreenType::Menu_PackOpening); ++taps) {
            robot.Wait(0.5f);
            if (drive::Robot::Sees("\"Tap to continue\""))
                ASSERT_TRUE(robot.Tap("#btnNext"));
            else if (drive::Robot::Sees("#btnContinue") && drive::Robot::Sees("\"Continue\""))
                ASSERT_TRUE(robot.Tap("#btnContinue"));
            else if (drive::Robot::Sees("#choiceCard[0]"))
                (void)robot.Tap("#choiceCard[0]");
        }
        ASSERT_FALSE(IsOn(ScreenType::Menu_PackOpening)) << id << " never closed";
        robot.Wait(2);
    }

    const std::vector<float> music = recording.Mix([](const Recording::Cue& cue) { return cue.name == "MenuMusic"; });
    const std::vector<float> everything = recording.Mix([](const Recording::Cue&) { return true; });
    int reveals = 0;
    bool isCheered = false;
    for (const Recording::Cue& cue : recording.Cues()) {
        isCheered = isCheered || cue.name == "CrowdRoar";
        if (cue.name != "NewCard" && cue.name != "KnownCard")
            continue;
        ++reveals;
        const std::vector<float> over =
            recording.Mix([&](const Recording::Cue& other) { return other.name == "MenuMusic" || &other == &cue; });
        double lift = 0;
        for (double at = cue.start; at + 0.3 < cue.start + cue.sound->Length(); at += 0.05)
            lift = std::max(lift, Level(over, at, at + 0.3) - Level(music, at, at + 0.3));
        EXPECT_GT(lift, 4) << cue.name << " at " << cue.start << " s";
    }
    EXPECT_GT(reveals, 3);
    EXPECT_TRUE(isCheered);
    EXPECT_LT(Peak({everything.begin() + 2 * static_cast<size_t>(firstPack * rate), everything.end()}),
              audio::Limiter::ceiling);
    EXPECT_LT(LargestStep(recording.Mix(), firstPack, recording.Seconds()), 0.25f);
}

// Every ball the crowd answers as a listener expects: a dot or a miss least, though still heard over the murmur, runs
// more, a four well above a dot, and a six or a wicket most, however loud the crowd has grown.
class CrowdListeningTest : public MatchSceneFixture {};

TEST_F(CrowdListeningTest, TheCrowdAnswersEachBallAsMuchAsItDeserves)
{
    enum Answer { dotOrMiss, runs, four, sixOrWicket };
    constexpr const char* answerNames[] = {"a dot or a miss", "runs", "a four", "a six or a wicket"};
    const Recording recording;
    std::vector<std::pair<double, Answer>> balls;
    Scope listening;
    ZBGameBatter::OnMissedBall.Subscribe(listening, [&] { balls.emplace_back(recording.Seconds(), dotOrMiss); });
    ZBGameControl::OnEventRuns.Subscribe(listening, [&](const ZBEventRuns& event) {
        const Answer answer = event.score == 0   ? dotOrMiss
                              : event.score < 4  ? runs
                              : event.score == 4 ? four
                                                 : sixOrWicket;
        balls.emplace_back(recording.Seconds(), answer);
    });
    ZBGameControl::OnEventOut.Subscribe(listening, [&](const ZBEventOut& out) {
        if (out.howout != ZBBatter::HowOut::Caught)
            balls.emplace_back(recording.Seconds(), sixOrWicket);
    });
    ZBGameControl::OnEventCaught.Subscribe(listening, [&] { balls.emplace_back(recording.Seconds(), sixOrWicket); });
    Open({.balls = 60});
    // Hits of every kind, balls left alone, and the crowd roused by boundaries on the way.
    for (const drive::Skill skill : {drive::Skill::novice, drive::Skill::idle, drive::Skill::perfect,
                                     drive::Skill::good, drive::Skill::idle, drive::Skill::novice})
        ASSERT_TRUE(Bat(skill, 7));
    // A miss is hard to come by on purpose, so the batter's word for one is given, between balls, once the answer to
    // the last ball has had its say, so that the two are not heard, or told, as one. So is a catch, which these
    // batters seldom offer: the crowd goes up over the slap of the ball in the catcher's hands.
    for (int miss = 0; miss < 2; ++miss) {
        robot.Wait(3);
        ZBGameBatter::OnMissedBall.Raise();
    }
    robot.Wait(3);
    ZBGameControl::OnEventCaught.Raise();
    ZBGameControl::OnEventOut.Raise({ZBBatter::HowOut::Caught});
    robot.Wait(5);

    const std::vector<float> bed = recording.Mix([](const Recording::Cue& cue) { return cue.name == "CrowdLoop"; });
    std::vector<double> lifts[4];
    std::string heard;
    for (const Recording::Cue& cue : recording.Cues()) {
        const bool isAnswer = cue.name == "Boundary" || cue.name == "Six" || cue.name == "CrowdApplause" ||
                              cue.name == "CrowdSettle" || cue.name == "CrowdGroan" || cue.name == "CrowdWicket";
        const auto ball =
            std::ranges::find_if(balls, [&](const auto& ball) { return std::abs(ball.first - cue.start) < 0.01; });
        if (!isAnswer || ball == balls.end() || cue.start + cue.sound->Length() > recording.Seconds())
            continue;
        const double lift = Lift(recording, cue, bed);
        lifts[ball->second].push_back(lift);
        heard += fmt::format("\n  {} at {:.1f} s: {} lifts the crowd {:.1f} dB", answerNames[ball->second], cue.start,
                             cue.name, lift);
    }
    for (const std::vector<double>& answers : lifts)
        ASSERT_FALSE(answers.empty()) << heard;
    const auto least = [&](Answer answer) { return std::ranges::min(lifts[answer]); };
    const auto most = [&](Answer answer) { return std::ranges::max(lifts[answer]); };
    std::vector<std::string> broken;
    const auto expect = [&](bool holds, std::string_view rule) {
        if (!holds)
            broken.emplace_back(rule);
    };
    expect(least(dotOrMiss) > 2.5, "a dot or a miss lifts the crowd 2.5 dB");
    expect(least(runs) > most(dotOrMiss) + 1.5, "runs lift it 1.5 dB more than a dot or a miss");
    expect(least(four) > most(runs) + 1.5, "a four lifts it 1.5 dB more than runs");
    // Steps that a listener hears, not only a meter: a four well over 6 dB above a dot, and a six or a wicket clearly
    // over a four, since a difference of a decibel or less between two cheers goes unnoticed.
    expect(least(four) > most(dotOrMiss) + 6.5, "a four lifts it 6.5 dB more than a dot or a miss");
    expect(least(sixOrWicket) > most(four) + 1.5, "a six or a wicket lifts it 1.5 dB more than a four");
    EXPECT_THAT(broken, IsEmpty()) << heard;
    EXPECT_LT(Peak(recording.Mix([](const Recording::Cue&) { return true; })), audio::Limiter::ceiling);
}

} // namespace
} // namespace luminars
