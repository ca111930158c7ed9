#pragma once

#include "art/pictures/picture_names.h"
#include "art/theme.h"
#include "core/game_flow.h"
#include "drive/inspect/audit.h"
#include "drive/inspect/robot.h"
#include "engine/host/engine.h"
#include "engine/host/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "match/zb_match_data.h"
#include "support/services_fixture.h"

#include <gmock/gmock.h>

namespace luminars {

// Stands where the menus would, and notes what the widgets ask of them.
struct RecordingFlow : GameFlow {
    void ShowGrantedReward(const ZBReward& reward) override { celebrated.push_back(reward); }
    void PlaySeriesMatch(const ZBMatchData& matchData) override { played.push_back(matchData.id); }
    void ShowCurrencyShower(CurrencyType, int amount, Vec2, Vec2) override { showered += amount; }

    std::vector<ZBReward> celebrated;
    std::vector<std::string> played;
    int showered = 0;
};

// A signed-in club with an eleven, the game's pictures, and an empty canvas that a robot works.
class WidgetsFixture : public ServicesFixture {
protected:
    void SetUp() override
    {
        art::AddPictures();
        ServicesFixture::SetUp();
        GiveEleven();
        GameFlow::Install(flow);
        Screen::SetSize(Screen::defaultSize);
        canvas = Scenes::Root().CreateChild<ui::Canvas>();
        canvas->Add(theme::Backdrop());
    }

    template <class T>
    T& Show(ui::Piece<T> piece)
    {
        return canvas->Add(piece.At(ui::anchor::center));
    }

    // The part of that name, if it is switched on.
    template <class T = ui::Element>
    static T* Shown(const Node& widget, std::string_view name)
    {
        auto* part = dynamic_cast<T*>(widget.Find(name));
        return part && part->IsActiveInHierarchy() ? part : nullptr;
    }

    static std::string TextOf(const Node& widget, std::string_view name)
    {
        const ui::Element* part = Shown(widget, name);
        return part ? part->ShownText() : "(hidden)";
    }

    // Audits the canvas once it has settled. With LUMINARS_SHOTS set to a folder, it also leaves a picture there.
    void ExpectTidy(const std::string& name)
    {
        robot.Wait(1.6f);
        EXPECT_THAT(drive::Audit(), testing::IsEmpty());
        if (const char* shots = std::getenv("LUMINARS_SHOTS")) {
            Screen::SetSize(ui::Canvas::referenceSize);
            EXPECT_TRUE(engine.Screenshot().WritePng(std::filesystem::path(shots) / (name + ".png")));
        }
    }

    RecordingFlow flow;
    ui::Interface interface;
    Engine engine{&interface};
    drive::Robot robot{[this] { engine.Step(); }};
    Handle<ui::Canvas> canvas;
};

} // namespace luminars
