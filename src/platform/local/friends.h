/*
 * Declares the operations on the signed-in player's friends list, which run inside the transaction
 * that the given Call belongs to.
 */
#pragma once

#include "platform/local/call.h"

// Each player's own list of friends.
namespace luminars::platform::friends {

std::vector<FriendInfo> List(const Call& call);
Outcome<Done> Add(const Call& call, const std::string& displayName);
Outcome<Done> Remove(const Call& call, const std::string& publicId);
Outcome<Done> SetTags(const Call& call, const std::string& publicId, const std::vector<std::string>& tags);

} // namespace luminars::platform::friends
