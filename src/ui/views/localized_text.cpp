/*
 * Keeps a label translated until other code changes its text. Translate remembers what it wrote,
 * and UpdateLocalization rewrites the label only while it still shows that.
 */
#include "ui/views/localized_text.h"

#include "core/text/localization.h"

namespace tillside {

REGISTER_COMPONENT(LocalizedText);

LocalizedText::LocalizedText() = default;

void LocalizedText::OnCreated() {
    Text::OnCreated();
    Translate();
}

void LocalizedText::OnInjected() {
    if (_localization)
        _localization->OnChangeLocalize.Add(this, &LocalizedText::UpdateLocalization);
    UpdateLocalization();
}

void LocalizedText::SetKey(std::string key) {
    _key = std::move(key);
    // Translates without comparing, so a new key takes the label back even after code has set
    // another text.
    Translate();
}

void LocalizedText::UpdateLocalization() {
    if (GetText() == _translation)
        Translate();
}

void LocalizedText::Translate() {
    if (_key.empty())
        return;
    // Without a localization service the key itself is shown after the prefix.
    _translation = _prefix + (_localization ? _localization->Get(_key) : _key);
    SetText(_translation);
}

} // namespace tillside
