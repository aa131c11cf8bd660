/*
 * Supplies the project's scope with event loading steps that finish at once: whichever of the
 * three steps a caller asks for, it gets the same component, whose Start does nothing but call
 * End.
 */
#include "app/absent/absent_systems.h"

#include "app/ports/event_loading_steps.h"
#include "core/loading/base_component.h"
#include "engine/container/container.h"

namespace tillside {
namespace {

class AbsentEventStep final : public BaseComponent {
public:
    void Start() override { End(); }
};

class AbsentEventLoadingSteps final : public IEventLoadingSteps {
public:
    BaseComponent& LoadScene(std::string) override { return _step; }
    BaseComponent& PreloadUi() override { return _step; }
    BaseComponent& InitLogic() override { return _step; }

private:
    AbsentEventStep _step;
};

} // namespace

void BindAbsentProjectSystems(Container& scope) {
    scope.Bind<AbsentEventLoadingSteps>();
}

} // namespace tillside
