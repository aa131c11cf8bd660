#pragma once

#include "engine/base/event.h"
#include "engine/canvas/pointer.h"
#include "engine/scene/fields.h"

namespace tillside {

class Input;
class Text;

// One line that the player types into the left-aligned "Text". "Placeholder" shows while it is empty, and "Caret", a
// child of the text anchored at its left, blinks while it has the focus.
class TextInput final : public Component, public IPointerHandler, public IUpdate {
public:
    TextInput();

    // The player changed the text.
    Event<const std::string&> OnChanged;
    // The player pressed Enter.
    Event<const std::string&> OnSubmit;
    // The focus went, for whatever reason.
    Event<const std::string&> OnEndEdit;

    const std::string& GetText() const { return _value; }
    void SetText(std::string_view text);
    // In characters; 0 is no limit.
    void SetMaxLength(int length) { _maxLength = length; }

    // A click gives it the focus; Enter, Escape and a press elsewhere take it.
    bool IsFocused() const;
    void Focus();
    void Unfocus();
    // While this holds, keys are text and not commands.
    static bool IsAnyFocused();

    void OnPointerClick(const PointerEvent&) override { Focus(); }
    void Update() override;

    FIELDS(Component, _maxLength)

private:
    void OnCreated() override;
    void OnDisable() override { Unfocus(); }

    bool IsPressedElsewhere(const Input& input) const;
    void Edit(const Input& input);
    void Insert(std::string_view typed);
    void MoveCaret(const Input& input);
    void Show();

    Ref<Text> _text;
    OptionalRef<Node> _placeholder{this, "Placeholder"};
    OptionalRef<Node> _caret{this, "Caret"};
    int _maxLength = 0;

    std::string _value;
    // In bytes, always between two characters.
    size_t _caretAt = 0;
    float _secondsSinceEdit = 0;
};

} // namespace tillside
