#pragma once

#include "engine/base/scope.h"
#include "platform/local/local_backend.h"

#include <optional>

namespace luminars::platform {

// How one backend call ended.
template <class Result>
struct Answered {
    std::optional<Result> result;
    std::optional<BackendError> error;

    ErrorCode Code() const { return error ? error->code : ErrorCode::Unknown; }
};

// One device with its own connection to a backend file. Its calls wait for their answers.
struct BackendPlayer {
    BackendPlayer(const std::filesystem::path& file, std::shared_ptr<const BackendContent> content,
                  std::string deviceId)
        : backend(file, std::move(content)), deviceId(std::move(deviceId))
    {
    }

    // As in `Ask<Store>(&Backend::GetStore, "StoreGold")`.
    template <class Result, class Method, class... Args>
    Answered<Result> Ask(Method method, Args... args)
    {
        Answered<Result> answer;
        (backend.*method)(
            std::move(args)..., [&](const auto&... result) { answer.result.emplace(result...); },
            [&](const BackendError& error) { answer.error = error; });
        Scheduler::Step();
        return answer;
    }

    // For a call that has no result.
    template <class Method, class... Args>
    Answered<std::monostate> Do(Method method, Args... args)
    {
        return Ask<std::monostate>(method, std::move(args)...);
    }

    LoginResult SignIn()
    {
        const auto login = Ask<LoginResult>(&Backend::Login, LoginRequest{"test", deviceId}).result.value();
        id = login.playerId;
        return login;
    }

    LocalBackend backend;
    std::string deviceId;
    std::string id;
};

} // namespace luminars::platform
