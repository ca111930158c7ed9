/*
 * Turns each event into a JSON object on one line, appends it to the log file and then tells the
 * listeners. WriteParameters serves both the log and EventParametersJson, so the two write
 * parameters alike.
 */
#include "platform/analytics_log.h"

#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/serialize.h"


namespace luminars::platform {
namespace {

void WriteParameters(Serializer& json, const EventParameters& parameters)
{
    json.BeginObject();
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { json.Field(parameter.first, value); }, parameter.second);
    json.EndObject();
}

void AppendLine(const std::filesystem::path& file, const std::string& line)
{
    std::error_code error;
    // The size is checked before appending, so a file can pass the limit by its last line. A file
    // that does not exist yet sets the error and skips the rename. A failed rename does not throw,
    // and the line is still appended.
    if (const auto size = std::filesystem::file_size(file, error);
        !error && size >= AnalyticsLog::maxFileBytes && !Files::IsKeepingWritesInMemory())
        std::filesystem::rename(file, Files::PreviousOf(file), error);
    // The game does without a line that cannot be written.
    static_cast<void>(Files::AppendLine(file, line));
}

} // namespace

AnalyticsLog::AnalyticsLog(std::filesystem::path logFile) : file(std::move(logFile)) {}

void AnalyticsLog::Record(const std::string& name, const EventParameters& parameters)
{
    if (!file.empty()) {
        Serializer json;
        json.BeginObject();
        json.Field("time", Clock::UtcNow().ToIso());
        json.Field("event", name);
        json.Key("parameters");
        WriteParameters(json, parameters);
        json.EndObject();
        AppendLine(file, json.Take());
    }
    // Raised even when the path is empty or the line could not be written.
    OnRecorded.Raise(name, parameters);
}

std::string EventParametersJson(const EventParameters& parameters)
{
    Serializer json;
    WriteParameters(json, parameters);
    return json.Take();
}

} // namespace luminars::platform
