/*
 * Binds the focus helper, the pointer and the common action sets into a level's container.
 * TutorialSystem::InitGameLogic collects the sets from its container once, so they have to be
 * bound before it runs.
 */
#include "progression/tutorial/tutorial_bindings.h"

#include "engine/container/container.h"
#include "progression/tutorial/actions/character_actions.h"
#include "progression/tutorial/actions/flow_actions.h"
#include "progression/tutorial/actions/room_actions.h"
#include "progression/tutorial/actions/window_actions.h"
#include "progression/tutorial/views/focus_helper.h"

namespace tillside {

void BindTutorialActions(Container& scope) {
    scope.Bind<FocusHelper>();
    scope.BindSelf<TutorialPointer>();
    scope.Bind<FlowActions>();
    scope.Bind<CharacterActions>();
    scope.Bind<RoomActions>();
    scope.Bind<WindowActions>();
}

} // namespace tillside
