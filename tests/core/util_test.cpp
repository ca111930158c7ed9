/*
 * Checks the small helpers that much of the game leans on: table lookups, picture paths, colours,
 * short texts, shifted time, seeded random values and the problem mail. Most are plain calls with
 * a fixed input and answer, and many of the inputs are ones a looser parser would let through. The
 * tests built on RulesFixture touch shared state, such as the clock, the debug mode, the game's
 * generator or the installed platform.
 */
#include "core/hsv_color.h"
#include "core/zb_customisation_item.h"
#include "core/zb_kit.h"
#include "core/zb_logo.h"
#include "core/zb_util.h"
#include "data/sheet_cities.h"
#include "data/sheet_nationality.h"
#include "data/sheet_player_card_type.h"
#include "data/sheet_storage.h"
#include "platform/platform.h"
#include "support/rules_fixture.h"

#include <gmock/gmock.h>

namespace luminars {

namespace {

using testing::ElementsAre;
using UtilTest = RulesFixture;

TEST(Tables, KeysAreExactAndAccessorsFollowTheNamingRule)
{
    // The whole list is passed at once because a repeated name is numbered by those before it, so
    // the second Fire becomes fire01. Blanks and punctuation are dropped, an underscore stays, and
    // only the first letter is lowered.
    EXPECT_THAT(AccessorNames({"Abu Dhabi", "pack-store.80", "HYPE UP", "Fire", "Fire", "hair_none", "Port of Spain",
                               "Saint George's", "LorcanO'Rathellan", "a&b+c/d"}),
                ElementsAre("abuDhabi", "packstore80", "hYPEUP", "fire", "fire01", "hair_none", "portofSpain",
                            "saintGeorges", "lorcanORathellan", "abcd"));
    // The cities raise the letter after each blank instead.
    for (const auto& [accessor, city] : {std::pair("abuDhabi", "Abu Dhabi"), {"portElizabeth", "Port Elizabeth"},
                                         {"portOfSpain", "Port of Spain"}, {"rasalKhaimah", "Ras-al-Khaimah"},
                                         {"saintGeorges", "Saint George's"}, {"ummalQuwain", "Umm-al-Quwain"},
                                         {"singapore", "Singapore"}, {"kochi", "Kochi"}})
        EXPECT_EQ(ZBData::cities.FindByAccessor(accessor), ZBData::cities.Find(city)) << accessor;
    EXPECT_EQ(ZBData::cities.FindByAccessor("portofSpain"), nullptr);
    EXPECT_FALSE(ZBData::playerCardType.ContainsKey("Bronze"));
    EXPECT_EQ(&ZBData::playerCardType.Bronze(), &ZBData::playerCardType[24]);
    EXPECT_EQ(ZBData::nationality.Length(), 23);
    EXPECT_EQ(ZBData::storage.FindByAccessor("teamLogos")->path, "TeamLogos/textures");

    using Appearance = ZBDataTypes::CharacterCustomisation::CustomisationEnum;
    // The table must have its full length before the loop may index it. The enum starts at 1, so
    // row 0 matches value 1.
    ASSERT_EQ(ZBData::characterCustomisation.Length(), 21);
    for (int row = 0; row < 21; ++row)
        EXPECT_EQ(ZBData::characterCustomisation[row].id, EnumName(Appearance{row + 1}));
}

TEST(Pictures, NamesCannotLeaveTheirFolder)
{
    EXPECT_EQ((ZBKit{{}, "hoops"}.GetTexturePattern()), "KitPatterns/v3/hoops");
    EXPECT_EQ((ZBLogo{{}, "wc/india"}.GetTexture()), "TeamLogos/textures/wc/india");
    // A folder inside the name is fine, as in wc/india, but a step upwards, a leading slash or a
    // backslash gives an empty path.
    for (const char* name : {"", "../secret", "a/../../b", "/etc/passwd", "..\\x"}) {
        EXPECT_EQ((ZBKit{{name}, name}.GetTexturePattern()), "") << name;
        EXPECT_EQ((ZBKit{{name}, name}.LoadTextureFromResources()), "") << name;
        EXPECT_EQ((ZBLogo{{}, name}.GetTexture()), "") << name;
    }
}

TEST(Colours, NineCharactersHaveAlphaFirst)
{
    EXPECT_EQ(ZBUtil::TryParseColor(" #FF0000 "), (Color{1, 0, 0, 1}));
    // Read as alpha 80, red 00, green ff and blue 00, so the alpha is 128 of 255.
    EXPECT_EQ(ZBUtil::TryParseColor("#8000ff00"), (Color{0, 1, 0, 128 / 255.0f}));
    // The sign, the 0x and the inner blank each sit in a text of the right length, so checking the
    // length alone would let them pass.
    for (const char* text : {"", "FF00000", "#F00", "#GG0000", "#-F0000", "#0xFF00", "#FF 000", "#FF00000"}) {
        EXPECT_FALSE(ZBUtil::TryParseColor(text)) << text;
        EXPECT_EQ(ZBUtil::GetColorFromHex(text), Color::White());
    }
}

TEST(Colours, SurviveHueSaturationAndValue)
{
    EXPECT_EQ(HSVUtil::ConvertRgbToHsv({1, 0, 1}).ToString(), "{300.00,1.00,1.00}");
    // Black and grey matter here: black has a highest channel of zero and grey has no spread
    // between channels, either of which would be a division by zero in the usual formulas. The
    // bound of 0.02 is about five steps of 1/255, summed over three channels.
    for (const uint32_t rgb : {0x000000, 0x808080, 0xC31414, 0x1F7B00, 0x033D8E, 0xFF00FF}) {
        const Color color = Color::Rgb(rgb);
        const HsvColor hsv = HSVUtil::ConvertRgbToHsv(color);
        const Color error = HSVUtil::ConvertHsvToRgb(hsv.H, hsv.S, hsv.V) - color;
        EXPECT_LT(std::abs(error.r) + std::abs(error.g) + std::abs(error.b), 0.02f) << rgb;
    }
}

TEST(Texts, OversPricesAndNames)
{
    // The digit after the point counts balls, not tenths: 35 balls are five overs of six and five
    // more.
    EXPECT_EQ(ZBUtil::ConvertOvers(35), "5.5");
    EXPECT_EQ(ZBUtil::ConvertOvers(-1), "0.0");
    // When both prices are set, the cash price is shown.
    EXPECT_EQ((ZBCustomisationItem{.cashPrice = 12500, .goldPrice = 40}.GetCostString()), "12,500");
    EXPECT_EQ((ZBCustomisationItem{.goldPrice = 40}.GetCostString()), "40");
    EXPECT_EQ(RemoveSpecialCharacters("Ana Bé_9.!"), "AnaB_9.");
}

TEST_F(UtilTest, TimeShiftCountsOnlyInDebugMode)
{
    ZBUtil::SetTimeShift(2);
    EXPECT_EQ(ZBUtil::GetUtcTimeAdjusted(), startTime);
    ZBUtil::SetDebugMode(true);
    // A shift of 2 moves the time by ten days, so one step is five days.
    EXPECT_EQ(ZBUtil::GetUtcTimeAdjusted(), startTime.AddDays(10));
    // The argument is in milliseconds from 1970: ten days and one minute after the start.
    EXPECT_EQ(ZBUtil::CreateDateTimeString(ZBUtil::GetUtcTimeAdjusted(60000)), "1970/01/11/00/01");

    // A date past January 2038, where seconds kept in a signed 32-bit number overflow.
    const DateTime late = DateTime::FromDate(2040, 1, 1);
    EXPECT_EQ(ZBUtil::FromUnixTime(ZBUtil::ToUnixTime(late)), late);
}

TEST_F(UtilTest, SeededValuesLeaveTheGamesGeneratorAlone)
{
    // This is a copy of the generator's state, compared at the end to show that no draw was taken
    // from it.
    const RandomGenerator before = Random::Shared();
    const float first = ZBUtil::GetRandomValueFromASeed(7, 0.0f, 1.0f);
    // Calls with the same seed carry on one sequence, and passing true starts it again from its
    // first value.
    EXPECT_NE(ZBUtil::GetRandomValueFromASeed(7, 0.0f, 1.0f), first);
    EXPECT_EQ(ZBUtil::GetRandomValueFromASeed(7, 0.0f, 1.0f, true), first);
    EXPECT_EQ(Random::Shared(), before);
}

TEST_F(UtilTest, ProblemMailCannotGainFields)
{
    std::string opened;
    platform::Install(
        {.settings = {.supportAddress = "help@example.org"}, .host = {.openUrl = [&](const std::string& url) {
                                                                 opened = url;
                                                                 return true;
                                                             }}});
    ZBUtil::ProblemButtonClicked("Hub", "stuck&bcc=x");
    EXPECT_THAT(opened, testing::StartsWith("mailto:help@example.org?subject=Problem%20"));
    // Unescaped, the ampersand would end the subject and make bcc a field of its own. The bars
    // between the parts are escaped too, as %7C.
    EXPECT_THAT(opened, testing::HasSubstr("%7CHub%7Cstuck%26bcc%3Dx%7C"));
}

} // namespace

} // namespace luminars
