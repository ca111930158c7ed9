/*
 * Turns an offer's CustomData into typed terms and judges the offer by them. SetCustomData has to
 * run before the expiry and cool-down checks can reflect that text. Purchase stamps the time from
 * which the cool-down is measured.
 */
#include "services/store_item_data.h"

#include "engine/base/clock.h"
#include "engine/base/json.h"
#include "engine/base/text.h"

#include <fmt/core.h>

namespace luminars {

namespace {

// A number or a boolean counts as the text it is written with.
std::string TextOf(const Json& value)
{
    return value.IsNull() ? "" : value.AsString().value_or(value.ToString());
}

// An empty text is the default value.
template <class Value>
bool Read(const Json& json, std::optional<Value> (*parse)(std::string_view), Value& value)
{
    const std::string text = TextOf(json);
    const auto parsed = text.empty() ? Value() : parse(text);
    // A text that cannot be parsed leaves the old value in place and is reported by the result,
    // while an empty one resets the value, so a dropped term does not linger.
    value = parsed.value_or(value);
    return parsed.has_value();
}

} // namespace

Status StoreItemData::SetCustomData()
{
    if (CustomData.empty())
        return Status::Ok();
    const Json terms = Json::Parse(CustomData).value_or(Json());
    if (!terms.IsObject())
        return Status::Failure("its custom data is not a JSON object");
    CustomData = terms.ToString();

    for (const auto& [key, date] : {std::pair("expiry", &expireTime), std::pair("start", &startTime)}) {
        if (!Read(terms[key], DateTime::Parse, *date))
            return Status::Failure(fmt::format("\"{}\" is not a date", key));
    }
    for (const auto& [key, number] : {std::pair("purchases", &purchaseCount), std::pair("timeoutPeriod", &timeout)}) {
        if (!Read(terms[key], ParseInt, *number))
            return Status::Failure(fmt::format("\"{}\" is not a whole number", key));
    }
    sprite = TextOf(terms["sprite"]);
    isBestOffer = !TextOf(terms["bestoffer"]).empty();
    isAdEnabled = !TextOf(terms["ad"]).empty();
    // Unlike the sprite, an absent background leaves the earlier one as it was.
    if (const std::string background = TextOf(terms["bg"]); !background.empty())
        specialBgTexture = background;
    return Status::Ok();
}

bool StoreItemData::IsExpired() const
{
    const DateTime now = Clock::UtcNow();
    // Both ends are exclusive: an offer from 10:00 to 12:00 is open after 10:00 and already
    // expired at 12:00 exactly.
    return expireTime != DateTime() && (now >= expireTime || now <= startTime);
}

void StoreItemData::Purchase()
{
    timeLastPurchased = Clock::UtcNow();
    ++myPurchases;
}

TimeSpan StoreItemData::GetTimeoutPeriod() const
{
    return TimeSpan::FromSeconds(timeout);
}

bool StoreItemData::IsWaitingForTimeout() const
{
    // With a timeout of 3600 and a purchase at 10:00, this holds until just before 11:00.
    return timeout > 0 && timeLastPurchased != DateTime() && GetNextTimeoutTime() > Clock::UtcNow();
}

DateTime StoreItemData::GetNextTimeoutTime() const
{
    return timeLastPurchased + GetTimeoutPeriod();
}

} // namespace luminars
