/*
 * Edits a UTF-8 string for the one field that an app-wide handle names as holder of the focus.
 * Each frame Update passes the input to Edit, which deletes, inserts and moves the caret in that
 * order, and then decides whether the focus ends. The string and the byte offset of the caret are
 * the truth; Show copies them to the nodes and must run after either changes.
 */
#include "engine/canvas/text_input.h"

#include "engine/base/app_state.h"
#include "engine/frame/time.h"
#include "engine/input/input.h"
#include "engine/text/text.h"

#include <algorithm>
#include <cmath>

namespace tillside {

REGISTER_COMPONENT(TextInput);

namespace {

constexpr float BlinkSeconds = 1;

struct KeyboardFocus {
    Handle<TextInput> Holder;
};

// UTF-8 marks the further bytes of a character as 10xxxxxx: in 0xc3 0xa9 the second gives 0x80
// here and starts nothing.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0) != 0x80;
}

bool IsControl(char byte) {
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f';
}

size_t NextCharacter(std::string_view text, size_t at) {
    while (at < text.size() && ++at < text.size() && !StartsCharacter(text[at])) {
    }
    return at;
}

size_t PreviousCharacter(std::string_view text, size_t at) {
    while (at > 0 && !StartsCharacter(text[--at])) {
    }
    return at;
}

} // namespace

TextInput::TextInput() : _text(this, "Text") {}

void TextInput::SetText(std::string_view text) {
    // A copy, since `text` may be a piece of the present value.
    const std::string replacement(text);
    _value.clear();
    _caretAt = 0;
    // Going through Insert applies the length limit and drops control characters; OnChanged isn't
    // raised.
    Insert(replacement);
    Show();
}

bool TextInput::IsFocused() const {
    return AppState<KeyboardFocus>().Holder.Get() == this;
}

void TextInput::Focus() {
    if (IsFocused())
        return;
    if (TextInput* other = AppState<KeyboardFocus>().Holder)
        other->Unfocus();
    AppState<KeyboardFocus>().Holder = this;
    _caretAt = _value.size();
    Show();
}

void TextInput::Unfocus() {
    if (!IsFocused())
        return;
    // Cleared before the event, so that a listener sees the focus gone and may give it to another
    // field.
    AppState<KeyboardFocus>().Holder = nullptr;
    if (_caret)
        _caret->SetActive(false);
    OnEndEdit(_value);
}

bool TextInput::IsAnyFocused() {
    return AppState<KeyboardFocus>().Holder.Get() != nullptr;
}

void TextInput::Update() {
    if (!IsFocused())
        return;
    _secondsSinceEdit += Time::UnscaledDelta();
    if (_caret)
        _caret->SetActive(std::fmod(_secondsSinceEdit, BlinkSeconds) < BlinkSeconds / 2);

    const Input& input = Input::Current();
    // Comes before the test for Enter, so text typed in the same frame is part of what is
    // submitted.
    Edit(input);
    const bool submitted = input.KeyWentDown(Key::Enter);
    if (submitted || input.KeyWentDown(Key::Escape) || IsPressedElsewhere(input))
        Unfocus();
    if (submitted)
        OnSubmit(_value);
}

void TextInput::OnCreated() {
    _text->SetTagsEnabled(false);
    Show();
}

bool TextInput::IsPressedElsewhere(const Input& input) const {
    if (!input.PointerWentDown())
        return false;
    const Node* hit = Pointer::HitTest(input.GetPointer());
    return !hit || hit->FindAbove<TextInput>() != this;
}

void TextInput::Edit(const Input& input) {
    const size_t caretBefore = _caretAt;
    if (input.KeyWentDown(Key::Backspace)) {
        _caretAt = PreviousCharacter(_value, _caretAt);
        _value.erase(_caretAt, caretBefore - _caretAt);
    }
    if (input.KeyWentDown(Key::Delete))
        _value.erase(_caretAt, NextCharacter(_value, _caretAt) - _caretAt);
    Insert(input.GetTypedText());
    MoveCaret(input);

    // The text still holds what Show last put there. Delete changes the value without moving the
    // caret, so both are compared.
    const bool changed = _value != _text->GetText();
    if (changed || _caretAt != caretBefore)
        Show();
    if (changed)
        OnChanged(_value);
}

void TextInput::Insert(std::string_view typed) {
    for (size_t at = 0, end = 0; at < typed.size(); at = end) {
        end = NextCharacter(typed, at);
        // Counts characters, not bytes: with a limit of 3, "añob" fills an empty field with "año",
        // 4 bytes, and the rest is dropped.
        if (_maxLength > 0 && std::ranges::count_if(_value, StartsCharacter) >= _maxLength)
            return;
        if (IsControl(typed[at]))
            continue;
        _value.insert(_caretAt, typed.substr(at, end - at));
        _caretAt += end - at;
    }
}

void TextInput::MoveCaret(const Input& input) {
    if (input.KeyWentDown(Key::Left))
        _caretAt = PreviousCharacter(_value, _caretAt);
    if (input.KeyWentDown(Key::Right))
        _caretAt = NextCharacter(_value, _caretAt);
    if (input.KeyWentDown(Key::Home))
        _caretAt = 0;
    if (input.KeyWentDown(Key::End))
        _caretAt = _value.size();
}

void TextInput::Show() {
    // Shown in part only to measure the caret's place; the whole value has to be set again before
    // anything else reads it.
    _text->SetText(std::string_view(_value).substr(0, _caretAt));
    const float beforeCaret = _text->GetPreferredWidth();
    _text->SetText(_value);
    if (_placeholder)
        _placeholder->SetActive(_value.empty());
    if (!_caret)
        return;

    // A line that is too long for the field is drawn smaller.
    const float room = _text->GetNode().GetSize().X;
    const float whole = _text->GetPreferredWidth();
    // With room for 200 and a line of 400, a caret at 100 goes to 50.
    _caret->SetAnchoredPosition({whole > room && whole > 0 ? beforeCaret * room / whole : beforeCaret, 0});
    _caret->SetActive(IsFocused());
    _secondsSinceEdit = 0;
}

} // namespace tillside
