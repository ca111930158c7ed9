#pragma once

#include "engine/host/input.h"
#include "engine/ui/element.h"
#include "engine/ui/text_layout.h"

namespace luminars::ui {

// One line that the player types, after tapping it. What is typed is always shown as plain text.
class TextField : public Element {
public:
    explicit TextField(std::string placeholder = {}, const TextStyle& style = {});

    std::string GetText() const;
    // Does not raise onChanged, which is for what the player does.
    void SetText(std::string_view newText);
    void Focus();
    bool HasFocus() const;

    Event<const std::string&> onChanged;
    // On Enter.
    Event<const std::string&> onSubmit;

    int maxLength = 64;
    Color placeholderColor = Color::White().WithAlpha(0.5f);
    // The caret, and the outline while it has the keyboard.
    Color focusColor;

    bool IsControl() const override { return true; }
    std::string ShownText() const override { return text.empty() ? placeholder : GetText(); }

protected:
    std::unique_ptr<Node> CloneSelf() const override;
    Vec2 MeasureContent(float width) override;
    void Paint(Painter& painter) override;
    void OnPress(Vec2 canvasPoint) override;
    void OnKeyboard() override;

private:
    void Insert(std::string_view typed);
    void Edit(Key key);
    void Refresh();
    // How far the line is pushed left to keep the caret in view.
    float Shift() const;

    std::string placeholder;
    TextStyle style;
    std::u32string text;
    int caret = 0;
    double lastEditTime = 0;
    TextLayout line;
};

} // namespace luminars::ui
