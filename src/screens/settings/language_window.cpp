/*
 * Gives each language an item with a button. A press sets the language and then has the windows
 * system refresh its texts; in UpdateLocalization each item compares its own language with the
 * current one to mark itself.
 */
#include "screens/settings/language_window.h"

#include "core/text/localization.h"
#include "core/text/pretty_print.h"
#include "engine/base/strings.h"
#include "ui/windows/windows_system.h"

namespace tillside {

REGISTER_COMPONENT(LanguageItem);
REGISTER_COMPONENT(LanguageWindow);

// Language::English gives the key LANGUAGE_ENGLISH, so a new enumerator needs a text under its
// upper-case name.
std::string NameOfLanguage(Language language) {
    return PrettyPrint::ToLocalized("LANGUAGE_" + ToUpper(EnumName(language)));
}

LanguageItem::LanguageItem() = default;

void LanguageItem::Init() {
    _button->SetCallback({this, &LanguageItem::SelectLanguage});
}

void LanguageItem::UpdateLocalization() {
    const bool chosen = _language == _localization->GetLanguage();
    _button->SetText(NameOfLanguage(_language));
    // The current language can't be chosen again.
    _button->SetInteractable(!chosen);
    _chosenMark->SetActive(chosen);
}

void LanguageItem::SelectLanguage() {
    // Set before the refresh, since the items read the current language while they redraw.
    _localization->SetLanguage(_language);
    _windows->UpdateLocalization();
}

void LanguageWindow::Init() {
    for (LanguageItem* item : _items)
        item->Init();
    BaseWindow::Init();
}

void LanguageWindow::UpdateLocalization() {
    for (LanguageItem* item : _items)
        item->UpdateLocalization();
    BaseWindow::UpdateLocalization();
}

} // namespace tillside
