/*
 * Drives the running game to one screen per test, with a new club and with a rich one, and reports
 * the faults that drive::Audit() finds at three window sizes. Visit first goes to the screen
 * without parameters, then restarts on an emptied folder for each ScreenSample of that screen and
 * lets the sample open it in a chosen state. Both paths end in Inspect.
 */
#include "drive/inspect/audit.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "support/menus_fixture.h"
#include "support/screen_sample.h"

#include <algorithm>
#include <cstdlib>

namespace luminars {
namespace {

// The last is the size that the next sample starts at.
constexpr glm::ivec2 windowSizes[] = {{1024, 768}, {2560, 1080}, {1280, 720}};

class AllScreens : public MenusFixture, public testing::WithParamInterface<int> {
protected:
    void Visit(const std::string& club)
    {
        const auto screen = static_cast<ScreenType>(GetParam());
        ASSERT_TRUE(ScreenList::GetTemplate(screen)) << NameOf(screen) << " lacks its REGISTER_SCREEN";
        Scope watching;
        // Subscribed before the first Start, so errors logged while the game starts up count as
        // well.
        Log::OnMessage.Subscribe(watching, [](Log::Level level, std::string_view message) {
            EXPECT_TRUE(level != Log::Level::Error || ContainsText(message, "ADD REPLACEMENT KEEPER")) << message;
        });

        // Any screen must cope with having no parameters, if only by leaving.
        ASSERT_NO_FATAL_FAILURE(Start(club));
        Menus().menuSystem->GoToMenu(screen);
        robot.Wait(ScreenSample::settlingSeconds);
        // Menu_Rewards is still opened bare, but only a sample could get it inspected. Other
        // screens are inspected bare only when they have no sample.
        const bool isEverSeen = screen != ScreenType::Menu_Rewards;
        if (isEverSeen && std::ranges::count(ScreenSample::All(), screen, &ScreenSample::screen) == 0)
            Inspect(screen, club);

        for (const ScreenSample* sample : ScreenSample::All()) {
            if (sample->screen != screen)
                continue;
            // An earlier sample may have saved a match or a pack that the next start would take up.
            application.reset();
            for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
                std::filesystem::remove_all(entry);
            ASSERT_NO_FATAL_FAILURE(Start(club));
            sample->open(robot);
            robot.Wait(sample->settling);
            Inspect(screen, fmt::format("{}.{}", sample->name, club));
        }
    }

private:
    void Inspect(ScreenType screen, const std::string& state)
    {
        // A fatal failure here returns from Inspect alone, so Visit still goes on to the remaining
        // samples.
        ASSERT_TRUE(MenuSystemController::Instance() && Menus().menuSystem->FindCurrentMenu(screen))
            << state << " did not leave the screen open; give it a ScreenSample that does";
        for (const glm::ivec2 size : windowSizes) {
            Screen::SetSize(size);
            robot.Step(2);
            const std::string name = fmt::format("{}.{}.{}", NameOf(screen), state, size.x);
            const std::vector<std::string> faults = drive::Audit();
            EXPECT_TRUE(faults.empty()) << name << ":\n  " << Join(faults, "\n  ");
            // Pictures are written only when the variable is set, one per state and width.
            if (const char* shots = std::getenv("LUMINARS_SHOTS")) {
                std::filesystem::create_directories(shots);
                EXPECT_TRUE(application->GetEngine().Screenshot().WritePng(fmt::format("{}/{}.png", shots, name)));
            }
        }
    }
};

TEST_P(AllScreens, PassTheAuditWithANewClub)
{
    Visit("new-club");
}

TEST_P(AllScreens, PassTheAuditWithARichClub)
{
    Visit("rich-club");
}

// The range excludes its end, so the parameters 0 to screenCount - 1 index both ScreenType and
// screenNames.
INSTANTIATE_TEST_SUITE_P(, AllScreens, testing::Range(0, screenCount),
                         [](const auto& test) { return std::string(screenNames[test.param]); });

} // namespace
} // namespace luminars
