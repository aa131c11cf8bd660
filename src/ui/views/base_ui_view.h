#pragma once

#include "engine/scene/fields.h"

namespace tillside {

// The base of every widget of the interface. Its rectangle is its node's.
class BaseUIView : public Component {};

// A widget that its owner sets up and re-translates.
class UiView : public BaseUIView {
public:
    virtual void Init() {}
    virtual void UpdateLocalization() {}
};

} // namespace tillside
