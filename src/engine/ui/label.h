#pragma once

#include "engine/ui/element.h"
#include "engine/ui/text_layout.h"

namespace luminars::ui {

// Text that wraps or shrinks to fit its rectangle. See Markup for the tags.
class Label : public Element {
public:
    explicit Label(std::string text = {}, const TextStyle& style = {});

    // With its tags.
    const std::string& GetText() const { return text; }
    void SetText(std::string_view newText);
    // For a name or anything else that a player wrote: tags are not obeyed.
    void SetPlainText(std::string_view newText);
    // Plain makes every later SetText plain.
    void SetMarkup(Markup newMarkup);

    const TextStyle& GetStyle() const { return style; }
    TextStyle& EditStyle();

    Color GetColor() const override { return style.color; }
    void SetColor(Color color) override { style.color = color; }
    std::string ShownText() const override { return Parsed().Shown(); }

    // The text as it is drawn, measured from the inside of the padding.
    const TextLayout& Fitted() const;
    // Whether it was cut short although its style does not let it shorten.
    bool IsClipped() const { return !style.mayShorten && Fitted().IsCutShort(); }

protected:
    std::unique_ptr<Node> CloneSelf() const override;
    Vec2 MeasureContent(float width) override;
    void Paint(Painter& painter) override;

private:
    void Show(std::string_view newText, Markup as);
    const TextLayout& Parsed() const;

    std::string text;
    TextStyle style;
    Markup markup = Markup::Rich;
    Markup shownAs = Markup::Rich;
    mutable TextLayout textLayout;
    mutable bool needsParsing = true;
    mutable Vec2 fittedTo{-1};
};

// A Material icon, such as "settings" or "arrow_back", as large as fits.
class IconView : public Element {
public:
    explicit IconView(std::string_view icon = {}, float size = 48, Color color = Color::White());

    // An empty name shows nothing.
    void SetIcon(std::string_view icon);
    const std::string& GetIcon() const { return iconName; }
    bool IsMissing() const { return !iconName.empty() && !glyph; }

    Color GetColor() const override { return color; }
    void SetColor(Color newColor) override { color = newColor; }

protected:
    std::unique_ptr<Node> CloneSelf() const override;
    void Paint(Painter& painter) override;

private:
    std::string iconName;
    std::optional<Glyph> glyph;
    Color color;
};

} // namespace luminars::ui
