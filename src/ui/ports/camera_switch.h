#pragma once

#include "engine/base/object.h"

namespace tillside {

enum class CameraRenderType { Default, UI };

// The world's camera, which rests behind a window that covers the whole screen.
class ICameraSwitch : public virtual Object {
public:
    virtual void SetRenderType(CameraRenderType type) = 0;
};

} // namespace tillside
