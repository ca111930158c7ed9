/*
 * Holds a shared reference to each value until the reset hook empties the list, which keeps
 * KeepForRun's addresses valid.
 */
#include "services/server_rows.h"

#include "engine/base/reset.h"

#include <vector>

namespace luminars {

namespace {

std::vector<std::shared_ptr<const void>> kept;

const ResetHook resetHook{[] { kept.clear(); }};

} // namespace

void KeepUntilRestart(std::shared_ptr<const void> value)
{
    kept.push_back(std::move(value));
}

} // namespace luminars
