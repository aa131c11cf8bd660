#pragma once

#include "engine/text/text.h"

namespace tillside {

// A label that shows the text of a localization key and follows the language by itself:
//     <LocalizedText key="RESTART" prefix="&lt;alpha=#65>"/>
// Without a key it is a plain Text.
class LocalizedText final : public Text {
public:
    void SetKey(std::string key);

    FIELDS(Text, _key, _prefix)

private:
    void OnInjected() override;
    void Translate();

    std::string _key;
    std::string _prefix;
};

} // namespace tillside
