/*
 * Asks for the roster when enabled, records its arrival in isLoaded, and after that answers a
 * typed E by logging a random cricketer who meets the public filters. Loaded is reached either
 * through the event or straight from OnEnable, and Update does nothing until then.
 */
#include "debug/debug_load_players.h"

#include "core/master_cricketer_list.h"
#include "data/sheet_player_card_type.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/host/input.h"
#include "engine/ui/interface.h"

namespace luminars {

void DebugLoadPlayers::OnEnable()
{
    // Each enabling listens once more, for as long as the component lives.
    MasterCricketerList::OnPlayerDataLoaded.Subscribe(scope, [this] { Loaded(); });
    // Subscribing comes first so that an event raised during this call is heard. In that case
    // isLoaded is already true below, and Loaded does not run twice.
    MasterCricketerList::PopulateList();
    // A roster that was there already raises no event.
    if (!isLoaded && MasterCricketerList::IsLoaded())
        Loaded();
}

void DebugLoadPlayers::Loaded()
{
    isLoaded = true;
    Log::Info("Loaded all cricketers");
}

void DebugLoadPlayers::Update()
{
    // An e typed into a text field must not count. The whole typed text is compared, so "E"
    // matches but "ee" does not.
    if (isLoaded && !ui::Interface::IsTyping() && EqualsIgnoringCase(Input::TypedText(), "e"))
        LogRandomCricketer();
}

void DebugLoadPlayers::LogRandomCricketer() const
{
    const int id = MasterCricketerList::GetRandomCricketerByCriteria({
        .cardType = &ZBData::playerCardType.Luminar(),
        .nationality = nationality,
        .mustBeKeeper = mustBeKeeper,
        .mustBeBatter = mustBeBatter,
        .mustBeBowler = mustBeBowler,
    });
    if (const Cricketer* c = MasterCricketerList::GetCricketer(id)) {
        Log::Info("{} {} {} {} {} {}", c->FullName(), c->GetCardType()->id, FormatBool(c->IsBatter()),
                  FormatBool(c->IsBowler()), FormatBool(c->IsKeeper()), c->GetInfo(CricketerInfoType::Nationality));
    }
}

} // namespace luminars
