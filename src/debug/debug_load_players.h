#pragma once

#include "engine/scene/component.h"

#include <string>

namespace luminars {

// Has the live roster built, and then logs a random Luminar cricketer at each press of E.
class DebugLoadPlayers : public Component {
public:
    void Loaded();
    // Logs nothing when nobody qualifies.
    void LogRandomCricketer() const;

    bool mustBeKeeper = false;
    bool mustBeBatter = false;
    bool mustBeBowler = false;
    // Such as "india". Empty admits all.
    std::string nationality;

private:
    void OnEnable() override;
    void Update() override;

    bool isLoaded = false;
};

} // namespace luminars
