#pragma once

#include <optional>
#include <string>
#include <vector>

namespace luminars::ui {
class Image;
}

namespace luminars::drive {

// Whether the words of a picture are too small to read at the size drawn, by the audit's measure for text, and by how
// much. A picture names the height of its smallest capitals; one whose words only repeat a label beside it passes.
std::optional<std::string> SmallWordsIn(const ui::Image& image);

// The pictures on screen whose words are too small to read, a line for each.
std::vector<std::string> SmallWordsInPictures();

} // namespace luminars::drive
