/*
 * Gives two debugging aids: one opens a pack and writes its rewards to the log as numbered lines,
 * the other makes a cricketer from a roster row and shows it on a card. Both check their argument
 * first and log a warning if it matches nothing.
 */
#include "debug/debug_player_card_draw.h"

#include "core/master_cricketer_list.h"
#include "data/sheet_pack.h"
#include "data/sheet_zb_cricketer.h"
#include "engine/base/log.h"
#include "meta/zb_gacha.h"
#include "meta/zb_reward_data.h"
#include "widgets/ui_player_card.h"

namespace luminars {

void ZBGachaPull::Pull(std::string_view packID)
{
    Log::Info("PULL GACHA PACK: {}", packID);
    const ZBPack* pack = ZBData::pack.Find(packID);
    if (!pack) {
        Log::Warning("There is no built-in pack \"{}\"", packID);
        return;
    }
    int number = 0;
    for (const ZBReward& reward : ZBGacha::OpenGacha(*pack)) {
        // A reward may have no cricketer, and its name is then left blank in the line.
        const Cricketer* cricketer = reward.GetData().cricketer;
        Log::Info("{} - {} : {}{} : {}", ++number, EnumName(reward.rewardType), cricketer ? cricketer->ToString() : "",
                  reward.rewardSubtype, reward.value);
    }
}

void DebugPlayerCardDraw::Draw(int index)
{
    if (!HasIndex(ZBData::zBCricketer.All(), index)) {
        Log::Warning("The roster has no row {}", index);
        return;
    }
    if (!card)
        return;
    // The card keeps pointing at the cricketer after this returns, so it is stored in the member
    // and not in a local.
    drawn = MasterCricketerList::MakeCricketer(ZBData::zBCricketer[index]);
    card->SetCharacter(drawn);
}

} // namespace luminars
