#pragma once

#include "core/loading/base_component.h"
#include "engine/container/container.h"

namespace tillside {

// A step of the game's own chains. Steps run once per chain, so they look their services up as they need them.
class LoadingStep : public BaseComponent {
protected:
    template <class Service>
    Service& Use() const {
        return _scope->Resolve<Service>();
    }

    // Tells the analytics that the chain has come as far as this step.
    void Announce() const;
    // Frames count only while the game loads or is paused.
    void EndAfterFrames(int frames);

private:
    Inject<Container> _scope{this};
};

} // namespace tillside
