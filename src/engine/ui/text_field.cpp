/*
 * Holds the text as whole code points, with the caret as an index from zero to their count. Keys
 * and typed characters change both, then Refresh lays the line out again for painting and for
 * finding the caret. Since the layout is plain, each code point gives one laid out character, so
 * the caret can serve as an index there too. An empty field lays out its placeholder instead,
 * while the caret stays at zero.
 */
#include "engine/ui/text_field.h"

#include "engine/base/clock.h"
#include "engine/base/text.h"
#include "engine/host/desktop.h"
#include "engine/ui/interface.h"
#include "engine/ui/painter.h"

namespace luminars::ui {
namespace {

constexpr float caretWidth = 3;
constexpr double blinkSeconds = 1;
constexpr char32_t deleteCharacter = 0x7F;

} // namespace

TextField::TextField(std::string placeholder, const TextStyle& style)
    : placeholder(std::move(placeholder)), style(style)
{
    blocksPointer = true;
    // The caret is placed by adding up advances from the left of a single line, so the given style
    // may neither wrap nor align otherwise.
    this->style.wraps = false;
    this->style.align = Align::Start;
    Refresh();
}

std::unique_ptr<Node> TextField::CloneSelf() const
{
    auto clone = std::unique_ptr<TextField>(new TextField(*this));
    clone->onChanged.Clear();
    clone->onSubmit.Clear();
    return clone;
}

std::string TextField::GetText() const
{
    return EncodeUtf8(text);
}

void TextField::SetText(std::string_view newText)
{
    text.clear();
    caret = 0;
    // Going through Insert applies the same filter and length limit as typing, and leaves the
    // caret at the end.
    Insert(newText);
    Refresh();
}

void TextField::Focus()
{
    lastEditTime = Clock::Time();
    Interface::GiveKeyboardTo(this);
}

bool TextField::HasFocus() const
{
    return Interface::HasKeyboard(*this);
}

void TextField::Refresh()
{
    line.Set(ShownText(), style, Markup::Plain);
    // A box of its own measured size keeps the line at full size, without an ellipsis. What is too
    // long for the field is shifted and clipped instead.
    line.Fit(line.Measure(unbounded));
    lastEditTime = Clock::Time();
}

Vec2 TextField::MeasureContent(float)
{
    return {0, line.Measure(unbounded).y};
}

float TextField::Shift() const
{
    // With the caret at 250 in a field 200 wide, the line moves left by 53, which leaves room for
    // the caret's own width.
    return std::max(0.0f, line.PenBefore(caret) + caretWidth - ContentRect().size.x);
}

void TextField::OnPress(Vec2 canvasPoint)
{
    // Shift depends on the caret, so this must be worked out before the loop below resets it.
    const float x = ToCanvas().Inverse().Apply(canvasPoint).x - ContentRect().position.x + Shift();
    // Passes each character whose middle lies left of the press. With characters 10 wide, a press
    // at 16 passes the middles at 5 and 15 and puts the caret at 2.
    for (caret = 0; caret < Count(text) && (line.PenBefore(caret) + line.PenBefore(caret + 1)) / 2 < x;)
        ++caret;
    Focus();
}

void TextField::Insert(std::string_view typed)
{
    for (const char32_t character : DecodeUtf8(typed)) {
        // Newlines are dropped as well, so pasted lines join into one.
        if (character >= ' ' && character != deleteCharacter && Count(text) < maxLength)
            text.insert(text.begin() + caret++, character);
    }
}

void TextField::Edit(Key key)
{
    if (key == Key::Backspace && caret > 0)
        text.erase(--caret, 1);
    else if (key == Key::Delete)
        text.erase(caret, 1);
    else if (key == Key::Left || key == Key::Right)
        caret = Clamp(caret + (key == Key::Left ? -1 : 1), 0, Count(text));
    else if (key == Key::Home || key == Key::End)
        caret = key == Key::Home ? 0 : Count(text);
    else if (key == Key::Paste)
        Insert(Desktop::ClipboardText());
}

void TextField::OnKeyboard()
{
    const std::optional<Key> key = Input::PressedKey();
    if (!key && Input::TypedText().empty())
        return;
    Input::ConsumeKey();

    // Lets caret moves, and input that was filtered out, pass without raising onChanged.
    const std::u32string before = text;
    Insert(Input::TypedText());
    if (key)
        Edit(*key);
    Refresh();

    // Lets go of the keyboard before the events, so that a handler can give it to another field.
    if (key == Key::Enter || key == Key::Escape)
        Interface::GiveKeyboardTo(nullptr);
    if (text != before)
        onChanged.Raise(GetText());
    // A handler of onChanged may have destroyed this field.
    if (key == Key::Enter && !IsDestroyed())
        onSubmit.Raise(GetText());
}

void TextField::Paint(Painter& painter)
{
    BoxStyle look = box;
    if (HasFocus())
        look.outline = focusColor;
    painter.Box(Bounds(), look);

    const Rect content = ContentRect();
    const float height = line.Measure(unbounded).y;
    const Vec2 origin(content.position.x - Shift(), content.Center().y - height / 2);
    const Rect window{{content.position.x, 0}, {content.size.x, Bounds().size.y}};
    const Rect outerClip = painter.state.clip;
    // The intersection can only narrow the clip that was already set, which is put back at the
    // end.
    painter.state.clip = outerClip.Intersection(painter.state.transform.Bounds(window));
    painter.Text(line.Glyphs(), origin, text.empty() ? placeholderColor : style.color);
    if (HasFocus() && std::fmod(Clock::Time() - lastEditTime, blinkSeconds) < blinkSeconds / 2)
        painter.Box({origin + Vec2(line.PenBefore(caret), 0), {caretWidth, height}}, {.color = focusColor});
    painter.state.clip = outerClip;
}

} // namespace luminars::ui
