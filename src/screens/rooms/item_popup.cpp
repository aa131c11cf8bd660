/*
 * The shared half of the room popups: it places the window at a room and keeps its button in step
 * with the soft currency, while subclasses supply Fill, CanBuy and Buy. _currentItem ties these
 * together: ShowOnTarget sets it before calling Fill, LetGo clears it when Closed fires, and the
 * button's handlers check it first.
 */
#include "screens/rooms/item_popup.h"

#include "core/state/game_flags.h"
#include "core/state/game_param.h"
#include "core/state/item_data.h"
#include "core/tools/nodes.h"
#include "economy/currency/currency_system.h"
#include "engine/canvas/pointer.h"
#include "engine/stage/camera.h"
#include "world/items/item_purchase_system.h"
#include "world/map/camera/game_camera.h"
#include "world/ports/item_windows.h"

namespace tillside {

namespace {

constexpr Vec2 EdgeMargin{30, 30};

} // namespace

ItemPopup::ItemPopup() = default;

void ItemPopup::Init() {
    BaseWindow::Init();
    _actionButton->SetCallback({this, &ItemPopup::OnActionPressed});
    _missClickCloseButton->SetCallback({this, &ItemPopup::Close});
    Closed.Add(this, &ItemPopup::LetGo);
}

void ItemPopup::Open(const WindowParams& params) {
    // Lasts until LetGo removes it on closing.
    _currencies->Soft()->UpdatedEvent.Add(this, &ItemPopup::RedrawAvailability);
    const ItemPopupParams* popup = params.Find<ItemPopup>();
    if (ItemData* item = popup ? popup->Item.Get() : nullptr)
        ShowOnTarget(*item, popup->Target);
    BaseWindow::Open(params);
}

void ItemPopup::Close() {
    BaseWindow::Close();
    // During a tutorial the camera's follow is left running.
    if (!_flags->Has(GameFlag::TutorialRunning))
        _camera->KillFollow();
}

void ItemPopup::LetGo(BaseWindow&) {
    _currencies->Soft()->UpdatedEvent.RemoveAll(this);
    _currentItem = {};
}

void ItemPopup::ShowOnTarget(ItemData& item, const Node* target) {
    _currentItem = &item;
    Fill(item);
    RedrawAvailability();
    if (target)
        PointAt(*target);
    else
        _popup->SetAnchoredPosition({});
}

void ItemPopup::PointAt(const Node& target) {
    // The target goes from world to screen to the space of the popup's parent, in which the popup
    // is placed.
    const Vec2 spot = Pointer::ToLocal(*_popup->GetParent(), _camera->GetEngineCam().ToScreen(target.GetPosition()));
    const Vec2 lifted = spot + Vec2{0, _popup->GetSize().Y * _lift};
    const Vec2 shift = GetOffsetToPos(*_popup, lifted, EdgeMargin);
    _popup->SetAnchoredPosition(lifted + shift);
    // The arrow moves against the shift: a popup pushed 40 to the left to clear the edge has its
    // arrow at 40 to the right, still in line with the target.
    _arrow->SetAnchoredPosition({-shift.X, _arrowHeight});
}

void ItemPopup::RedrawAvailability() {
    // Open subscribes before it has a room and may be given none, so an update can arrive with
    // nothing to judge.
    if (_currentItem)
        _actionButton->SetInteractable(CanBuy(*_currentItem));
}

void ItemPopup::OnActionPressed() {
    if (_currentItem)
        Buy(*_currentItem);
}

} // namespace tillside
