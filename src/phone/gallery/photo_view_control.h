#pragma once

#include "engine/canvas/pointer.h"
#include "engine/container/inject.h"
#include "engine/graphics/image.h"
#include "engine/scene/ref.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

class LevelUI;
class WindowsSystem;

// A photo that fits the screen and can be zoomed, by a pinch or the wheel about the pointer, and panned by a drag
// within its parent's rectangle.
class PhotoViewControl final : public BaseUIView, public IPointerHandler, public IDragHandler, public IWheelHandler {
public:
    // Takes the parent's rectangle as the one to pan within.
    void Init();
    // Shows the picture, fitted anew.
    void SetSprite(Sprite sprite);
    // Fits the picture to the screen, less the margin on each side, and turns a wide one on an upright screen.
    void Reset();
    void Clear();

    // By `increment` on each axis, keeping the point under `pivot`, a Screen pixel, in place.
    void Zoom(float increment, Vec2 pivot);
    // Follows the pointer, the photo's centre kept within its parent.
    void Pan(const PointerEvent& event);
    Vec2 ClampToParentBounds(Vec2 position) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnWheel(float pixels) override;

    Image& GetImage() const { return *_image; }

    FIELDS(BaseUIView, _margin, _minScale, _maxScale)

private:
    Vec2 PointInWindowRect(Vec2 pixel) const;

    Inject<LevelUI> _levelUi{this};
    Inject<WindowsSystem> _windows{this};
    Ref<Image> _image{this, "."};
    float _margin = 100;
    float _minScale = 1;
    float _maxScale = 4;

    Handle<Node> _windowRect;
    Vec2 _panOffset;
};

} // namespace tillside
