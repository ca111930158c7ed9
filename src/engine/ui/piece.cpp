/*
 * Moves a described element into its parent, and cuts an expression such as `a->b[2]` down to the
 * name `b`.
 */
#include "engine/ui/piece.h"

namespace luminars::ui {

void Child::AddTo(Element& parent)
{
    if (element)
        parent.AddChild(std::move(element));
}

std::string NameOfField(std::string_view expression)
{
    if (expression.ends_with(']'))
        expression = expression.substr(0, expression.rfind('['));
    return std::string(expression.substr(expression.find_last_of(".>") + 1));
}

} // namespace luminars::ui
