#include "engine/frame/time.h"
#include "ui/views/base_ui_view.h"

#include <cmath>

namespace tillside {

// Turns its node clockwise, also while the game is loading or paused.
class Spinner final : public BaseUIView, public IUpdate {
public:
    void Update() override {
        constexpr float FullTurn = 360;
        Node& node = GetNode();
        node.SetRotation(std::fmod(node.GetRotation() - _degreesPerSecond * Time::UnscaledDelta(), FullTurn));
    }

    FIELDS(BaseUIView, _degreesPerSecond)

private:
    float _degreesPerSecond = 240;
};

REGISTER_COMPONENT(Spinner);

} // namespace tillside
