#pragma once

#include "engine/base/event.h"
#include "engine/base/vector.h"

namespace luminars {

// The pointer as the match sees it. Positions are window pixels from the top left.
class ZBGameInput {
public:
    void UpdateLogic();

    Vec2 LastPosition() const { return position; }
    bool IsDragging() const { return isDragging; }
    // True only in the step of the release.
    bool HasJustDragged() const { return hasJustDragged; }

    static inline Event<Vec2> OnStartDrag;
    static inline Event<Vec2> OnContinueDrag;
    static inline Event<Vec2> OnEndDrag;

private:
    bool hasJustDragged = false;
    bool isDragging = false;
    Vec2 position{};
};

} // namespace luminars
