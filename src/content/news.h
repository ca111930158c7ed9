#pragma once

#include "platform/backend_records.h"

#include <vector>

namespace luminars::content {

// The stories of the day. An unread one pops up on the hub, so there are only a few.
std::vector<platform::NewsItem> News(DateTime now);

} // namespace luminars::content
