#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace luminars {

struct ZBNewsItem;

// The hub's card for one news story.
class UINewsSmall : public ui::Button {
public:
    UINewsSmall();

    void SetNews(const ZBNewsItem& item);
    static std::string Shorten(std::string_view description);

private:
    Handle<ui::Image> newsImage;
    Handle<ui::Label> txtHeading;
    Handle<ui::Label> txtDesc;
};

} // namespace luminars
