/*
 * Writes one name, one number and two colours onto whatever labels and pictures were bound to its
 * lists, while a second component keeps asking for the roster as long as it is empty.
 */
#include "debug/debug_kit_creator.h"

#include "core/master_cricketer_list.h"

namespace luminars {

// An empty list is simply passed over, so a preview may leave out some of these parts.
void Debug_KitCreator::SetKit(std::string_view name, int number, Color color, Color color2)
{
    for (const auto& label : nameText)
        label->SetPlainText(name);
    for (const auto& label : numberText)
        label->SetText(std::to_string(number));
    for (const auto& image : imageColorized)
        image->SetColor(color);
    for (const auto& image : imageColorized2)
        image->SetColor(color2);
}

void DebugKitTester::Update()
{
    if (MasterCricketerList::CricketersCount() == 0)
        MasterCricketerList::PopulateList();
}

} // namespace luminars
