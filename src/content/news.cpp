/*
 * Writes the season, cup and welcome stories for a given moment, so titles, pictures and last days
 * follow the schedule without edits here. Each story is filled in as the game's own ZBNewsItem,
 * then wrapped in a platform item that carries its title beside the whole story as JSON. Nothing
 * is kept between calls.
 */
#include "content/news.h"

#include "content/events.h"
#include "content/pictures.h"
#include "content/rivals.h"
#include "content/seasons.h"
#include "engine/base/serialize.h"
#include "services/zb_news.h"

#include <fmt/format.h>

namespace luminars::content {
namespace {

// A round ends at midnight UTC, so this is its last full day there.
std::string LastDay(const Round& round)
{
    // An end at midnight on Monday the 8th gives Sunday the 7th. Without the step back, players
    // would be told of a day on which the round is already over.
    return round.end.AddDays(-1).ToString("dddd d MMMM");
}

ZBNewsItem SeasonStory(const Season& season)
{
    const SeasonTheme& theme = season.Theme();
    return {.title = fmt::format("New season: {}", theme.title),
            .logo = picture::OfSeason(theme.id, "logo"),
            .desc = fmt::format(
                "{}\n\nComplete quests to climb {} tiers of players, kits, Cash and Gold. Both prize tracks "
                "are free. New quests unlock every week, and the last day is {}.",
                theme.story, Season::tierCount, LastDay(season.round)),
            .ctaLink = "bp"};
}

ZBNewsItem CupStory(const LiveEvent& cup)
{
    const EventTheme& theme = cup.Theme();
    return {.title = fmt::format("This week: {}", theme.name),
            .logo = picture::EventLogo(theme),
            .desc =
                fmt::format("{}. Lead whichever team you like, and lift the cup by {} to sign a Gold player.\n\n"
                            "Events open once you have left the first trophy league. Their matches cost Event Tokens, "
                            "and you get one back every half hour.",
                            theme.subtitle, LastDay(cup.round))};
}

// The first rival has the highest strength, so its code is the one to print. The clubs are made
// once and kept, so the code here matches the one that the rival's own record is built from.
ZBNewsItem WelcomeStory()
{
    return {.title = "Welcome to Luminars",
            .logo = picture::welcomeNews,
            .desc = fmt::format(
                "Every new club gets a gift in its inventory, a reward each day, and a free Net Session in "
                "the store every six hours.\n\nThe other clubs on the leaderboards are run by the computer. "
                "To keep an eye on one of the best, add the friend code {}.",
                RivalClubs().front().friendCode),
            .ctaLink = "storePacks"};
}

} // namespace

std::vector<platform::NewsItem> News(DateTime now)
{
    std::vector<platform::NewsItem> news;
    // The items come back in this order.
    for (const ZBNewsItem& story :
         {SeasonStory(Season::At(now)), CupStory(LiveEvent::At(now, EventKind::Cup)), WelcomeStory()})
        news.push_back({story.title, ToJson(story)});
    return news;
}

} // namespace luminars::content
