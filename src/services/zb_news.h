#pragma once

#include "engine/base/event.h"
#include "engine/base/fields.h"

#include <optional>
#include <string>
#include <vector>

namespace luminars {

// One news story. Its title is also its key.
struct ZBNewsItem {
    std::string title;
    std::string logo;
    std::string desc;
    std::string ctaLink;

    FIELDS(ZBNewsItem, title, logo, desc, ctaLink)
};

// Which stories the player has still to read, and which they have read.
struct ZBNews {
    // Takes the stories on offer, and forgets read titles that are not among them.
    void UpdateNews(const std::vector<ZBNewsItem>& offered);
    // First drops the queued titles that have no story, and saves the drop.
    bool HasNewNews();
    // Null when there is none. It is good until the next UpdateNews.
    const ZBNewsItem* GetNewsItem(const std::string& title) const;
    void MarkAsRead(std::string title);
    // Whether this run has received the news.
    bool HasItems() const { return items.has_value(); }

    // Both hold titles, oldest first.
    std::vector<std::string> queuedNews;
    std::vector<std::string> readNews;
    std::optional<std::vector<ZBNewsItem>> items;

    static inline Event<> onNewsLoaded;

    FIELDS(ZBNews, queuedNews, readNews)
};

} // namespace luminars
