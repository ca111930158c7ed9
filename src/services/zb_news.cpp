/*
 * Sorts news titles into unread and read. UpdateNews queues the titles found in neither list, and
 * MarkAsRead moves a title across. The stories are not among the saved fields, so titles from a
 * save have no story until UpdateNews has run.
 */
#include "services/zb_news.h"

#include "core/zb_main_data.h"
#include "engine/base/maths.h"
#include "engine/base/reset.h"

#include <algorithm>

namespace luminars {

namespace {

const ResetHook resetHook{[] { ZBNews::onNewsLoaded.Clear(); }};

} // namespace

void ZBNews::UpdateNews(const std::vector<ZBNewsItem>& offered)
{
    items = offered;
    for (const ZBNewsItem& item : *items) {
        if (!Contains(queuedNews, item.title) && !Contains(readNews, item.title))
            queuedNews.push_back(item.title);
    }
    // Looks titles up in items, which must already hold the new offer. The queue is pruned in
    // HasNewNews instead.
    std::erase_if(readNews, [this](const std::string& title) { return !GetNewsItem(title); });
    onNewsLoaded.Raise();
}

bool ZBNews::HasNewNews()
{
    if (std::erase_if(queuedNews, [this](const std::string& title) { return !GetNewsItem(title); }) > 0)
        ZBMainData::SaveFile();
    return !queuedNews.empty();
}

const ZBNewsItem* ZBNews::GetNewsItem(const std::string& title) const
{
    if (!items)
        return nullptr;
    const auto found = std::ranges::find(*items, title, &ZBNewsItem::title);
    return found == items->end() ? nullptr : &*found;
}

// Takes the title by value, so it survives the erasing even if the caller passed an element of
// queuedNews.
void ZBNews::MarkAsRead(std::string title)
{
    // A title is listed once, however often it is read; the latest comes last.
    std::erase(queuedNews, title);
    std::erase(readNews, title);
    readNews.push_back(std::move(title));
}

} // namespace luminars
