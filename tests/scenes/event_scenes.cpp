#include "core/zb_main_data.h"
#include "scenes/test_scenes.h"

namespace luminars {
namespace {

void PrepareForEvents()
{
    ZBTrophiesProgressData& league = ZBMainData::file->progressData.trophiesProgress;
    league.points = league.lastVisualPoints = (ZBTrophiesProgressData::GetXP(0) + ZBTrophiesProgressData::GetXP(1)) / 2;
    // The backend starts every account with ten.
    ZBMainData::file->userData.balanceLedger.Record(CurrencyType::EC, -8);
}

} // namespace

void RegisterEventScenes()
{
    RegisterClubScene("event-club", PrepareForEvents);
}

} // namespace luminars
