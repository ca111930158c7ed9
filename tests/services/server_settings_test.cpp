/*
 * Checks how the settings text, pairs of name and value separated by bars, becomes typed values,
 * and which source wins when several exist. The text can come from the server, from the cache of
 * an earlier run or from the preferences, and version numbers decide between them. A text
 * downloaded later in a run takes effect after the next restart, so several tests restart between
 * changing the content and reading a value.
 */
#include "core/zb_util.h"
#include "engine/base/preferences.h"
#include "services/small_backend.h"

namespace luminars {
namespace {

using Settings = ZBServerSettings;
using ServerSettingsTest = SmallBackendTest;

TEST_F(ServerSettingsTest, ReadsPairsAsTheyStandAndFallsBackToDefaults)
{
    // Spaces around a value and a third field are ignored, so icl is 12. Names are case-sensitive,
    // so VS leaves vs at its default of 0, while True and FALSE are read in either case.
    Settings::LoadFromString("a|icl, 12 ,2|sfm,|VS,3|bsob,1.75|drr, FALSE|ftue,True|adpmm,x");
    EXPECT_EQ(Settings::GetInt("icl"), 12);
    EXPECT_EQ(Settings::GetInt("vs"), 0);
    EXPECT_EQ(Settings::GetInt("ltuq"), 1);
    EXPECT_FLOAT_EQ(Settings::GetFloat("bsob"), 1.75f);
    EXPECT_FLOAT_EQ(Settings::GetFloat("wrminvo"), -7);
    EXPECT_FALSE(Settings::GetBool("sfm"));
    EXPECT_FALSE(Settings::GetBool("drr"));
    EXPECT_TRUE(Settings::GetBool("ftue"));
    EXPECT_EQ(Settings::GetIntOne("adpmm"), 1);
    EXPECT_THAT(log.errors, testing::ElementsAre("Set IntOne for adpmm"));
}

TEST_F(ServerSettingsTest, TheCachedTextHoldsUntilTheServerHasANewerVersion)
{
    const struct {
        std::string version, text;
        // The rows build on each other through the cache. Version 5 again and the unreadable
        // version keep 12, version 6 brings 15, and version 7 with an empty text puts icl back to
        // 10.
        int expected;
    } starts[] = {{"5", "icl,12", 12}, {"5", "icl,13", 12}, {"none", "icl,14", 12}, {"6", "icl,15", 15}, {"7", "", 10}};
    for (const auto& [version, text, expected] : starts) {
        content->titleData = {{"settingsVersion", version}, {"settings", text}};
        Restart();
        ASSERT_TRUE(Connect());
        EXPECT_EQ(Settings::GetInt("icl"), expected) << text;
    }
}

TEST_F(ServerSettingsTest, TheSettingsTextIsHandedOverOnceARun)
{
    ASSERT_TRUE(Connect());
    content->titleData = {{"settingsVersion", "2"}, {"settings", "icl,3"}};
    ASSERT_TRUE(LoadEverythingAndWait());
    bool isAnswered = false;
    // The callback is dropped, not run late: a caller that waits for it in the same run would wait
    // forever.
    Settings::DownloadSettings([&] { isAnswered = true; });
    Settle();
    EXPECT_FALSE(isAnswered);
    EXPECT_NE(Settings::GetInt("icl"), 3);

    Restart();
    ASSERT_TRUE(Connect());
    EXPECT_EQ(Settings::GetInt("icl"), 3);
}

TEST_F(ServerSettingsTest, EveryPairIsKeptAsThePreferenceOfItsName)
{
    // The developer switches are preferences too, so the backend can set them.
    content->titleData["settings"] = "DIBIGMIDE,1|BPTF,9|icl,4";
    ASSERT_TRUE(Connect());
    EXPECT_TRUE(ZBUtil::IsDebugMode());
    EXPECT_EQ(Preferences::GetString("BPTF"), "9");
    EXPECT_EQ(Preferences::GetString("icl"), "4");
}

TEST_F(ServerSettingsTest, WithoutATextThePreferencesWinUnlessTheyAreOlder)
{
    Settings::LoadFromString("icl,4|version,2");
    Preferences::SetString("icl", "8");
    Settings::LoadFromString("");
    EXPECT_EQ(Settings::GetInt("icl"), 8);

    Preferences::SetString("icl", "9");
    Preferences::SetString("version", "1");
    // The preferences now claim version 1 against the loaded 2, so their 9 is ignored and the 8
    // read before stays.
    Settings::LoadFromString("");
    EXPECT_EQ(Settings::GetInt("icl"), 8);
}

} // namespace
} // namespace luminars
