/*
 * Builds the table of built-in seasons by filtering one shared quest table. Season goes through
 * ZBData::quests for each row and splits the quests into a daily pool and a long-term list, so
 * seasons differ only in id, title and whether they take the nation quests.
 */
#include "data/sheet_battlepass.h"

#include "data/sheet_quests.h"
#include "engine/base/text.h"

namespace luminars {

using namespace ZBDataTypes;

namespace {

// The later seasons add the quests for runs scored by one nation's batters.
enum class QuestSet { Basic, WithNations };

Battlepass Season(const char* id, const char* title, QuestSet set)
{
    Battlepass season;
    season.id = id;
    season.title = title;
    for (const Quests& quest : ZBData::quests) {
        // A Basic season skips a quest whose id contains "runsNationalityCume", daily or not. The
        // others are copied in quest-table order, so a quest added there also joins the older
        // seasons unless its id has that text.
        if (set == QuestSet::WithNations || !ContainsText(quest.id, "runsNationalityCume"))
            (quest.isDaily ? season.dailyQuestPool : season.longtermQuests).push_back(quest);
    }
    return season;
}

SheetBattlepass::Rows BuildRows()
{
    return {
        Season("battlepass1", "Cricket Pass #1", QuestSet::Basic),
        Season("xmas20", "Winter Bash 2020", QuestSet::Basic),
        Season("npl20", "NPL20 Throwback", QuestSet::Basic),
        Season("bbl21", "Aussie Bash 2021", QuestSet::Basic),
        Season("psl21", "Pakistan Premier League 21", QuestSet::Basic),
        Season("r2n21", "Road to NPL21", QuestSet::Basic),
        Season("npl21", "NPL 2021", QuestSet::WithNations),
        Season("asia21", "Asia Trophy 2021", QuestSet::WithNations),
        Season("spring21", "Spring Champions", QuestSet::WithNations),
        Season("legends99", "Legends of '99", QuestSet::WithNations),
        Season("hundred", "Hundred Balls", QuestSet::WithNations),
    };
}

} // namespace

constinit const SheetBattlepass ZBData::battlepass{BuildRows};

} // namespace luminars
