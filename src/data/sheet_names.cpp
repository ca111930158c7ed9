/*
 * Turns three word lists into one table of names, where each row holds a word and a flag that
 * tells what the word is for. BuildRows runs the same lambda over each list and passes the flag to
 * set as a pointer to a member. The rows keep the order of the lists: team titles, then subtitles,
 * then usernames.
 */
#include "data/sheet_names.h"

#include <span>

namespace luminars {

using namespace ZBDataTypes;

namespace {

// clang-format off
constexpr const char* teamTitles[] = {
    "Black", "Blue", "Eastern", "Fire", "Ghost", "Green", "Indian", "Legendary", "Northern", "Orange", "Quick",
    "Raging", "Red", "Rising", "Royal", "Southern", "Speed", "Viking", "Western", "White", "Yellow",
};
// "Fire" is also a team title. It gets a row in each group, so an id alone does not tell the two
// apart, but the flags do.
constexpr const char* subtitles[] = {
    "Bears", "Blitz", "Buffalo", "Bulls", "CC", "Challengers", "Chargers", "Chiefs", "City", "Cobras", "Cricket",
    "Eagles", "Fire", "Gladiators", "Glory", "Gunners", "Heat", "Hurricanes", "Jokers", "Kings", "Knight Riders",
    "Knights", "Lakers", "Legends", "Leopards", "Lions", "Mavericks", "Pacers", "Panthers", "Raiders", "Renegades",
    "Rhinos", "Rockets", "Royals", "Scorchers", "Sharks", "Sixers", "Spartans", "Speedsters", "Stars", "Stealth",
    "Storm", "Strikers", "Sunrisers", "Tigers", "Tuskers", "United", "Vipers", "Warriors", "Wolves",
};
constexpr const char* usernames[] = {
    "CoverDriver", "NightWatch", "SillyPoint", "GooglyGuru", "ThirdManTom", "YorkerYogi", "LateCutLucy",
    "DeepMidwicket", "SquareLegSam", "DoosraDev", "BailBandit", "CreaseKeeper", "SixAppeal", "WillowWizard",
    "SpinCycle", "SeamQueen", "PitchPerfect", "RunChaser", "LongOnLeo", "FineLegFinn", "SlipCordon", "GullyGus",
    "BouncerBea", "MaidenOver", "HatTrickHari", "TonUpTara", "SweepShot", "ReverseRhea", "PullShotPia", "HookShotHugo",
    "StumpSong", "LeatherLark", "BoundaryBen", "RopeRider", "TailEnder", "OpeningAct", "MiddleOrder", "PinchHitter",
    "PowerplayPat", "DeathOvers", "FlipperFizz", "TopSpinner", "ArmBallArun", "CarromKid", "OffBreakOlly",
    "LegBreakLina", "InswingIsla", "OutswingOmar", "SlowerBall", "FullTossFred", "HalfVolley", "GoodLength",
    "NewBallNia", "OldBallOtto", "GreenTop", "DustBowl", "StickyWicket", "TeaInterval", "DrinksBreak", "TwelfthPlayer",
    "ScorebookSue", "SightScreen", "PavilionEnd", "NurseryNick", "CowCorner", "ExtraCover", "MidOffMira", "LongStop",
    "QuickSingle", "DirectHit", "SafeHands", "GloveStory", "FreeHitFaiz", "SuperOver", "DotBallDot", "NelsonHop",
    "GoldenArm", "StraightBat", "SweetSpot", "RampShotRaj", "LastWicket", "CaptainCalm",
};
// clang-format on

SheetNames::Rows BuildRows()
{
    SheetNames::Rows rows;
    // The span lets one lambda take arrays of different lengths. A new kind of name needs its own
    // list, a flag in ZBName and one more call below.
    const auto add = [&](std::span<const char* const> words, bool ZBName::*use) {
        for (const char* word : words) {
            Names& row = rows.emplace_back();
            row.id = word;
            // Sets just the flag that was passed in; the row's other flags keep their defaults.
            row.*use = true;
        }
    };
    // Each list must go with its own flag. All three flags have the same type, so a mix-up would
    // compile and put words to the wrong use.
    add(teamTitles, &ZBName::isTeamTitle);
    add(subtitles, &ZBName::isSubtitle);
    add(usernames, &ZBName::isUsername);
    return rows;
}

} // namespace

// The sheet is given the builder, not finished rows, since constinit rules out running BuildRows
// here.
constinit const SheetNames ZBData::names{BuildRows};

} // namespace luminars
