#pragma once

namespace luminars {

// Makes every scene of the game known by its name.
void RegisterScenes();

} // namespace luminars
