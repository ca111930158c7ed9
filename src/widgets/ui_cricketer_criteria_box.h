#pragma once

#include "art/theme.h"
#include "core/cricketer_modified.h"

namespace luminars {

struct CricketerCriteria;

// A row that says what a match asks of the side, and how many of the cricketers meet it.
class UICricketerCriteriaBox : public ui::Element {
public:
    UICricketerCriteriaBox();

    void Set(const CricketerCriteria& criteria, const CricketerList& cricketers);

    Handle<ui::Image> icon;
    Handle<ui::Label> txtName;
    Handle<ui::Label> txtValue;
    Handle<ui::Element> toggleCompleted;
};

} // namespace luminars
