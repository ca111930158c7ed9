#pragma once

#include <string>
#include <vector>

namespace luminars::drive {

// What is wrong with the interface as it stands, a line for each fault: text that is cut short, spills or overlaps,
// a control that is off the screen, too small or partly under another, a missing picture or icon, a picture whose
// words are too small to read, a count of 1 before a plural ("1 runs"). It looks at what is scrolled away too, but not
// at what lies behind a popup. Let entry animations finish first.
std::vector<std::string> Audit();

} // namespace luminars::drive
