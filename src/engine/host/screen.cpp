/*
 * Keeps the one drawing size that Size and Aspect read.
 */
#include "engine/host/screen.h"

#include "engine/base/reset.h"

#include <glm/common.hpp>

namespace luminars {
namespace {

glm::ivec2 screenSize = Screen::defaultSize;

const ResetHook resetHook{[] { screenSize = Screen::defaultSize; }};

} // namespace

glm::ivec2 Screen::Size()
{
    return screenSize;
}

float Screen::Aspect()
{
    return static_cast<float>(screenSize.x) / screenSize.y;
}

void Screen::SetSize(glm::ivec2 size)
{
    // Each side is held to at least 1, so Aspect never divides by zero.
    screenSize = glm::max(size, 1);
}

} // namespace luminars
