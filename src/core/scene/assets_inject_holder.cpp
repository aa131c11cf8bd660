/*
 * Registers the component by its class; the list that it carries is handled in the header.
 */
#include "core/scene/assets_inject_holder.h"

namespace tillside {

REGISTER_COMPONENT(AssetsInjectHolder);

} // namespace tillside
