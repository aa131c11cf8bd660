/*
 * Tracks a point's occupant, reservation and availability, and changes them before it raises an
 * event, so listeners see the new state.
 */
#include "world/map/points/point_view.h"

#include "core/tools/random.h"
#include "world/characters/views/character_view.h"

namespace tillside {

REGISTER_COMPONENT(PointView);
REGISTER_COMPONENT(QueueIntermediatePoint);
REGISTER_COMPONENT(PointAnchor);

std::string PointView::GetAnimationName() const {
    return Random::RandomValue(_animationKeys);
}

// Null removes the occupant silently and keeps the reservation; FreePoint clears both and raises
// OnFree.
void PointView::SetCharacter(CharacterView* character) {
    _character = character;
    if (character)
        OnBusy(*this);
}

void PointView::FreePoint() {
    _character = nullptr;
    _isReserved = false;
    OnFree(*this);
}

void PointView::SetAvailable(bool available) {
    // Only a change from unavailable to available counts, and an occupied point raises OnFree then
    // too.
    const bool opens = available && !_isAvailable;
    _isAvailable = available;
    if (opens)
        OnFree(*this);
}

void PointView::Reset() {
    OnFree.Clear();
    OnBusy.Clear();
    _character = nullptr;
}

} // namespace tillside
