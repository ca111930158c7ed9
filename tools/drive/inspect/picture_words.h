#pragma once

#include <string>
#include <vector>

namespace luminars::drive {

// The pictures on screen whose words are too small to read at the size drawn, a line for each, by the audit's
// measure for text. A picture names the height of its smallest capitals; one whose words only repeat a label beside
// it passes.
std::vector<std::string> SmallWordsInPictures();

} // namespace luminars::drive
