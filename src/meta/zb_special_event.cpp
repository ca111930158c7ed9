/*
 * Reads the announced events from JSON and places each in time against the estimated server clock.
 * Parse keeps an event when its fields, dates and tiers pass ReadEvent, so one bad entry does not
 * cost the others. The date strings are parsed again at each query.
 */
#include "meta/zb_special_event.h"

#include "core/zb_util.h"
#include "engine/base/log.h"
#include "engine/base/serialize.h"
#include "services/zb_backend.h"

namespace luminars {

namespace {

constexpr int daysListedBeforeStart = 6;

// Fills the caller's evt before the later checks, so that Parse can name a rejected event in its
// log.
Status ReadEvent(const Json& json, ZBSpecialEvent& evt)
{
    if (Status status = FromJson(json, evt); !status)
        return status;
    if (!evt.HasReadableDates())
        return Status::Failure("its dates cannot be read");
    // A tournament may come without tiers, but a ladder needs one: GetCurrentTier would give -1
    // for an empty list.
    if (!evt.IsTournament() && evt.format.tiers.empty())
        return Status::Failure("it has no tiers");
    return Status::Ok();
}

} // namespace

bool ZBSpecialEvent::HasReadableDates() const
{
    return ZBUtil::ParseMyDateTimeString(start) && ZBUtil::ParseMyDateTimeString(end);
}

DateTime ZBSpecialEvent::GetStartTime() const
{
    // An unreadable start counts as the latest possible time, so such an event does not begin.
    return ZBUtil::ParseMyDateTimeString(start).value_or(DateTime::Max());
}

DateTime ZBSpecialEvent::GetEndTime() const
{
    return ZBUtil::ParseMyDateTimeString(end).value_or(DateTime{});
}

bool ZBSpecialEvent::IsHappeningNow() const
{
    const DateTime now = ZBBackend::CalculateServerTimeCached();
    return GetStartTime() <= now && now <= GetEndTime();
}

// The end time itself still belongs to the event, so that at each moment it is coming, running or over.
bool ZBSpecialEvent::HasEnded() const
{
    return ZBBackend::CalculateServerTimeCached() > GetEndTime();
}

bool ZBSpecialEvent::IsCurrentOrFuture() const
{
    const DateTime now = ZBBackend::CalculateServerTimeCached();
    // A running event passes too, as its start is already behind. The limit itself is excluded: a
    // start exactly six days ahead is not listed yet.
    return now <= GetEndTime() && GetStartTime() < now.AddDays(daysListedBeforeStart);
}

ZBQuickmatchEventDataDownload ZBQuickmatchEventDataDownload::Parse(std::string_view text)
{
    if (text.empty())
        return {};
    const auto json = Json::Parse(text);
    if (!json) {
        Log::Error("The special events are not valid JSON");
        return {};
    }

    ZBQuickmatchEventDataDownload download;
    for (const Json& item : (*json)["events"].Items()) {
        ZBSpecialEvent evt;
        if (const Status status = ReadEvent(item, evt))
            download.events.push_back(std::move(evt));
        else
            Log::Error("The event {} is left out: {}", evt.id, status.error);
    }
    return download;
}

} // namespace luminars
