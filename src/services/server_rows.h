#pragma once

#include <memory>
#include <utility>

namespace luminars {

void KeepUntilRestart(std::shared_ptr<const void> value);

// Gives a row from the backend, or a list of them, an address that holds for the rest of the run. Whoever has been
// handed a row may keep it, even when a later download replaces it.
template <class Value>
const Value& KeepForRun(Value value)
{
    const auto kept = std::make_shared<const Value>(std::move(value));
    KeepUntilRestart(kept);
    return *kept;
}

} // namespace luminars
