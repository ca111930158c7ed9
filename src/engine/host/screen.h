#pragma once

#include <glm/vec2.hpp>

namespace luminars {

// The size of what the game draws on, in real pixels. It has one even when there is no window.
class Screen {
public:
    static constexpr glm::ivec2 defaultSize{1280, 720};
    static constexpr glm::ivec2 smallestSize{320, 180};

    static glm::ivec2 Size();
    static int Width() { return Size().x; }
    static int Height() { return Size().y; }
    static float Aspect();

    // The window calls this when it is resized. Without a window, anyone may.
    static void SetSize(glm::ivec2 size);
};

} // namespace luminars
