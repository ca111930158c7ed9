#pragma once

#include "meta/zb_pack.h"

#include <string>
#include <string_view>
#include <vector>

// The drop tables that the default packs are made of.
namespace luminars::content::drop {

ZBDropTables Cash(int amount);
ZBDropTables Gold(int amount);
ZBDropTables Tokens(int amount);
ZBDropTables PassXP(int amount);
// One of the nine sizes of training item, from 1.
ZBDropTables Training(int size);
// Any cricketer who has all of the tags, as in "Type:bat|MinOvr:80".
ZBDropTables Player(std::string_view tags, std::string contains);
// Any team of a collection, all being equally likely.
ZBDropTables Shards(std::string_view collection, int count);

// A built-in table, described in other words if some are given.
ZBDropTables BuiltIn(std::string_view id, std::string_view contains = {});

} // namespace luminars::content::drop

namespace luminars::content {

// A pack that is opened as soon as it is won or bought.
ZBPack MakePack(std::string id, std::string name, std::string picture, std::vector<ZBDropTables> items);

} // namespace luminars::content
