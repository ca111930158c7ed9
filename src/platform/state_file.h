#pragma once

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/serialize.h"

// The small JSON files in which the services keep their state. An empty path means that there is no file.
namespace luminars::platform {

// A damaged file is moved aside, and the service starts afresh.
template <class State>
State LoadState(const std::filesystem::path& file)
{
    const auto text = file.empty() ? std::nullopt : Files::Read(file);
    if (!text)
        return {};
    State state;
    if (const Status status = FromJson(*text, state); !status) {
        Log::Warning("Moving {} aside: {}", file.filename().string(), status.error);
        Files::MoveAside(file);
        return {};
    }
    return state;
}

template <class State>
void StoreState(const std::filesystem::path& file, const State& state)
{
    if (file.empty())
        return;
    if (const Status status = Files::Replace(file, ToJson(state)); !status)
        Log::Error("Could not write {}: {}", file.filename().string(), status.error);
}

} // namespace luminars::platform
