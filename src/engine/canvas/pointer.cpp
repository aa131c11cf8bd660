#include "engine/canvas/pointer.h"

#include "engine/base/app_state.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas.h"
#include "engine/effects/clip_player.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace tillside {

namespace {

// How far a press may wander, in canvas units, and still be a click.
constexpr float DragThreshold = 24;

template <class Handler>
Handler* AsRunning(Component& component) {
    return component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler, class Accept>
Node* FindHandler(Node* from, Accept accept) {
    for (Node* node = from; node; node = node->GetParent()) {
        for (const auto& component : node->GetComponents()) {
            if (const Handler* handler = AsRunning<Handler>(*component); handler && accept(*handler))
                return node;
        }
    }
    return nullptr;
}

template <class Handler>
Node* FindHandler(Node* from) {
    return FindHandler<Handler>(from, [](const Handler&) { return true; });
}

// A handler that throws is logged, so that the press still comes to its end.
template <class Handler, class Parameter, class Argument>
void Send(const Handle<Node>& node, void (Handler::*method)(Parameter), const Argument& argument) {
    for (size_t index = 0; node && index < node->GetComponents().size(); ++index) {
        try {
            if (Handler* handler = AsRunning<Handler>(*node->GetComponents()[index]))
                (handler->*method)(argument);
        } catch (const std::exception& error) {
            LogError("{}: {}", node ? node->GetPath() : "pointer", error.what());
        }
    }
}

// A mouse that rests looks again for what lies under it every so many frames, for what moves in or out beneath it.
constexpr int FramesBetweenRestingLooks = 6;

// Follows the pointer from frame to frame.
class PointerTracker {
public:
    void Step(const Input& input) {
        _event.Position = input.GetPointer();
        _event.Delta = input.GetPointerDelta();
        if (MustLook(input))
            _hit = Pointer::HitTest(_event.Position);
        Hover(input.IsPointerPresent() || input.PointerWentUp() ? _hit.Get() : nullptr);

        if (input.PointerWentDown())
            Press();
        else if (input.IsPointerHeld() || input.PointerWentUp())
            Move();
        if (input.PointerWentUp()) {
            Release();
            // At once, or the exit would fall into the frame of the next press.
            if (!input.IsPointerPresent())
                Hover(nullptr);
        }
        if (const float wheel = input.GetPinchDelta(); wheel != 0)
            Send(FindHandler<IWheelHandler>(_hit), &IWheelHandler::OnWheel, wheel);
    }

private:
    // The canvases are searched only where the pointer acts, not in every frame of an idle game: a finger that is up
    // is nowhere, and a mouse that rests sees the same things for a while.
    bool MustLook(const Input& input) {
        const bool acts = input.IsPointerHeld() || input.PointerWentUp() || input.GetPinchDelta() != 0 ||
                          input.GetPointerDelta() != Vec2{};
        if (acts) {
            _framesResting = 0;
            // What a clip moves is posed for the drawing; a press may come before any frame has been drawn.
            ClipPlayer::ShowPending();
            return true;
        }
        if (!input.IsPointerPresent() || ++_framesResting < FramesBetweenRestingLooks)
            return false;
        _framesResting = 0;
        return true;
    }

    void Hover(Node* hit) {
        std::swap(_hovered, _hoveredBefore);
        _hovered.clear();
        for (Node* node = FindHandler<IPointerHandler>(hit); node;
             node = FindHandler<IPointerHandler>(node->GetParent()))
            _hovered.emplace_back(node);

        SendToMissing(_hoveredBefore, _hovered, &IPointerHandler::OnPointerExit);
        SendToMissing(_hovered, _hoveredBefore, &IPointerHandler::OnPointerEnter);
    }

    void SendToMissing(const std::vector<Handle<Node>>& nodes, const std::vector<Handle<Node>>& from,
                       void (IPointerHandler::*method)(const PointerEvent&)) const {
        for (const Handle<Node>& node : nodes) {
            if (std::ranges::find(from, node.Get(), &Handle<Node>::Get) == from.end())
                Send(node, method, _event);
        }
    }

    void Press() {
        _event.PressPosition = _event.Position;
        _event.Delta = {};
        _dragOrigin = _hit;
        _pressed = FindHandler<IPointerHandler>(_hit);
        _mayClick = true;
        Send(_pressed, &IPointerHandler::OnPointerDown, _event);
    }

    void Move() {
        const Vec2 travel = _event.Position - _event.PressPosition;
        if (_dragOrigin && travel.Length() >= DragThreshold * Screen::GetCanvasScale())
            BeginDrag(std::exchange(_dragOrigin, nullptr), travel);
        if (_event.Delta != Vec2{})
            Send(_event.Dragged, &IDragHandler::OnDrag, _event);
    }

    void BeginDrag(Node* origin, Vec2 direction) {
        Node* willing = FindHandler<IDragHandler>(
            origin, [direction](const IDragHandler& handler) { return handler.WantsDrag(direction); });
        _event.Dragged = willing ? willing : FindHandler<IDragHandler>(origin);
        if (!_event.Dragged)
            return;
        _mayClick = false;
        if (_pressed.Get() != _event.Dragged.Get())
            Send(std::exchange(_pressed, nullptr), &IPointerHandler::OnPointerUp, _event);
        Send(_event.Dragged, &IDragHandler::OnBeginDrag, _event);
    }

    void Release() {
        const Handle<Node> pressed = std::exchange(_pressed, nullptr);
        Send(pressed, &IPointerHandler::OnPointerUp, _event);
        if (_mayClick && pressed.Get() == FindHandler<IPointerHandler>(_hit))
            Send(pressed, &IPointerHandler::OnPointerClick, _event);
        if (_event.Dragged)
            Send(FindHandler<IDropHandler>(_hit), &IDropHandler::OnDrop, _event);
        Send(_event.Dragged, &IDragHandler::OnEndDrag, _event);
        _event.Dragged = nullptr;
        _dragOrigin = nullptr;
    }

    PointerEvent _event;
    Handle<Node> _hit;
    Handle<Node> _pressed;
    // What the press hit, until it has moved far enough to be a drag.
    Handle<Node> _dragOrigin;
    bool _mayClick = false;
    int _framesResting = 0;
    std::vector<Handle<Node>> _hovered;
    std::vector<Handle<Node>> _hoveredBefore;
};

} // namespace

Node* Pointer::HitTest(Vec2 pixel) {
    return Canvas::HitTestAll(pixel);
}

bool Pointer::IsOverCanvas() {
    return HitTest(Input::Current().GetPointer()) != nullptr;
}

Vec2 Pointer::ToLocal(const Node& node, Vec2 pixel) {
    const Canvas* canvas = node.FindAbove<Canvas>();
    const std::optional<Affine> toScreen = canvas ? canvas->ToScreen() : std::nullopt;
    return node.ToLocal(toScreen ? toScreen->Inverse().Apply(pixel) : pixel);
}

void Pointer::Dispatch() {
    AppState<PointerTracker>().Step(Input::Current());
}

} // namespace tillside
