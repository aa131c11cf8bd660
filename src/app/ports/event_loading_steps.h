#pragma once

#include "engine/base/object.h"

#include <string>

namespace tillside {

class BaseComponent;

// The loading steps that belong to the live events.
class IEventLoadingSteps : public virtual Object {
public:
    virtual BaseComponent& LoadScene(std::string sceneName) = 0;
    virtual BaseComponent& PreloadUi() = 0;
    virtual BaseComponent& InitLogic() = 0;
};

} // namespace tillside
