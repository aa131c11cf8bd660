#pragma once

#include "core/vocabulary/language.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

namespace tillside {

class Localization;
class WindowsSystem;

// What a language is called on a button.
std::string NameOfLanguage(Language language);

// Makes the button of its node choose a language.
class LanguageItem final : public UiView {
public:
    LanguageItem();

    void Init() override;
    void UpdateLocalization() override;

    FIELDS(UiView, _language)

private:
    void SelectLanguage();

    Inject<Localization> _localization{this};
    Inject<WindowsSystem> _windows{this};

    Ref<BaseButton> _button{this, "."};
    Ref<Node> _chosenMark{this, "Chosen"};
    Language _language = Language::English;
};

// The list of languages.
class LanguageWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    void Init() override;
    void UpdateLocalization() override;

private:
    Refs<LanguageItem> _items{this, "."};
};

} // namespace tillside
