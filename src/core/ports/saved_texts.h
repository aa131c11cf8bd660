#pragma once

#include "engine/base/object.h"

#include <string>
#include <string_view>

namespace tillside {

// Where the stored records come from.
class ISavedTexts : public virtual Object {
public:
    // Empty when nothing is stored under the key.
    virtual std::string GetSaveDataByKey(std::string_view key) const = 0;
    // The text under the key could not be parsed; the failure is thrown at its reader next.
    virtual void OnUnreadable(std::string_view /*key*/) {}
};

} // namespace tillside
