#pragma once

#include "engine/container/inject.h"
#include "engine/text/text.h"

namespace tillside {

class Localization;

// A label that shows the text of a localization key and follows the language by itself:
//     <LocalizedText key="RESTART" prefix="&lt;alpha=#65>"/>
// Without a key it is a plain Text, and so it is once code has set another text.
class LocalizedText final : public Text {
public:
    LocalizedText();

    void SetKey(std::string key);
    void UpdateLocalization();

    FIELDS(Text, _key, _prefix)

private:
    void OnCreated() override;
    void OnInjected() override;
    void Translate();

    InjectOptional<Localization> _localization{this};
    std::string _key;
    std::string _prefix;
    std::string _translation;
};

} // namespace tillside
