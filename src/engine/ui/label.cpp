/*
 * Shows text and single icons as glyphs. A label works lazily: a change of text or style only
 * marks it, parsing waits until the result is asked for, and fitting is repeated only after a new
 * parse or a change of content size.
 */
#include "engine/ui/label.h"

#include "engine/ui/painter.h"

namespace luminars::ui {

Label::Label(std::string text, const TextStyle& style) : text(std::move(text)), style(style) {}

std::unique_ptr<Node> Label::CloneSelf() const
{
    return std::unique_ptr<Node>(new Label(*this));
}

void Label::SetText(std::string_view newText)
{
    Show(newText, markup);
}

void Label::SetPlainText(std::string_view newText)
{
    Show(newText, Markup::Plain);
}

void Label::SetMarkup(Markup newMarkup)
{
    markup = newMarkup;
    Show(text, markup);
}

void Label::Show(std::string_view newText, Markup as)
{
    // The markup is compared too, because the same words with tags look different once the tags
    // are not obeyed.
    if (text == newText && shownAs == as)
        return;
    text = std::string(newText);
    shownAs = as;
    EditStyle();
}

TextStyle& Label::EditStyle()
{
    // The mark is set before the caller has changed anything, so a reference kept and written to
    // after the next parse goes unnoticed.
    needsParsing = true;
    InvalidateLayout();
    return style;
}

const TextLayout& Label::Parsed() const
{
    if (std::exchange(needsParsing, false)) {
        textLayout.Set(text, style, shownAs);
        // No content has a negative size, so this forces a new fit.
        fittedTo = Vec2(-1);
    }
    return textLayout;
}

const TextLayout& Label::Fitted() const
{
    UpdateLayout();
    // Parsing must come before the sizes are compared, since it may reset fittedTo.
    Parsed();
    if (std::exchange(fittedTo, ContentRect().size) != ContentRect().size)
        textLayout.Fit(fittedTo);
    return textLayout;
}

Vec2 Label::MeasureContent(float width)
{
    return Parsed().Measure(width);
}

void Label::Paint(Painter& painter)
{
    Element::Paint(painter);
    painter.Text(Fitted().Glyphs(), ContentRect().position, style.color, style.shadow);
}

IconView::IconView(std::string_view icon, float size, Color color) : color(color)
{
    EditLayout().width = EditLayout().height = size;
    SetIcon(icon);
}

std::unique_ptr<Node> IconView::CloneSelf() const
{
    return std::unique_ptr<Node>(new IconView(*this));
}

void IconView::SetIcon(std::string_view icon)
{
    iconName = std::string(icon);
    glyph = iconName.empty() ? std::nullopt : Fonts::FindIcon(iconName);
}

void IconView::Paint(Painter& painter)
{
    Element::Paint(painter);
    if (!glyph)
        return;
    const Rect content = ContentRect();
    const float side = std::min(content.size.x, content.size.y);
    // The pen starts at the lower left of a centred square: for a side of 48, 24 left of the
    // centre and 24 below it.
    const PlacedGlyph placed{*glyph, Vec2(-side, side) / 2.0f, side};
    painter.Text({&placed, 1}, content.Center(), color);
}

} // namespace luminars::ui
