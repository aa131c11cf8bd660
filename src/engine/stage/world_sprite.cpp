#include "engine/stage/world_sprite.h"

#include "engine/graphics/picture.h"

#include <cmath>

namespace tillside {

REGISTER_COMPONENT(WorldSprite);

void WorldSprite::Draw(DrawList& list, const Paint& paint) {
    const Affine mirror{.XAxis = {_mirrored ? -1.0f : 1.0f, 0}};
    _drawn.Draw(list, _sprite, {paint.ToScreen * mirror, paint.Tint * GetColor(), paint.Grey || _grey});
}

Cover WorldSprite::GetCover(const Paint& paint) const {
    const Affine& map = paint.ToScreen;
    if (!_opaque || !_sprite || (paint.Tint * GetColor()).A < 1 || map.XAxis.Y != 0 || map.YAxis.X != 0)
        return {};
    const CoverLook look{map, _sprite.GetPicture()->GetId(), _mirrored};
    if (_coverLook == look)
        return _cover.HoldStill();
    _coverLook = look;
    const Margins inner = _sprite.GetOpaque().value_or(Margins());
    const Vec2 size = _sprite.GetSize();
    const Vec2 corner = -size * _sprite.GetPivot();
    Rect opaque{corner + Vec2{inner.Left, inner.Bottom}, corner + size - Vec2{inner.Right, inner.Top}};
    if (_mirrored)
        opaque = {{-opaque.Max.X, opaque.Min.Y}, {-opaque.Min.X, opaque.Max.Y}};
    // Less a pixel to each side, where it may land on the pixel grid and leave an edge half clear.
    const Rect pixels = map.Apply(opaque);
    return _cover.Hold({pixels.Min + Vec2{1, 1}, pixels.Max - Vec2{1, 1}});
}

Rect SteadyCover::Hold(const Rect& now) {
    if (!_known) {
        _known = true;
        _now = _held = now;
        return now;
    }
    if (now == _now)
        return HoldStill();
    _stillFrames = 0;
    if (now.Size() == _now.Size()) {
        // Carried along as a whole, as when the view scrolls, it holds what it held, carried as far.
        const Vec2 moved = now.Min - _now.Min;
        _held = Rect{_held.Min + moved, _held.Max + moved}.Intersection(now);
    } else if (_held.Intersection(now) != _held) {
        // It began to sway, or sways further than it did: it holds less than it hides by as much as a sway takes off
        // each side, so that the rest of the sway changes nothing.
        const Vec2 sway = now.Size() * SwayShare;
        _held = {now.Min + sway, now.Max - sway};
    }
    _now = now;
    if (_held.IsEmpty())
        _held = now;
    return _held;
}

Rect PivotSprite::RectOf(const Sprite& sprite) {
    const Vec2 size = sprite.GetSize();
    const Vec2 corner = -size * sprite.GetPivot();
    return {corner, corner + size};
}

void PivotSprite::Draw(DrawList& list, const Sprite& sprite, const Paint& paint) {
    if (sprite)
        Draw(list, sprite, RectOf(sprite), paint);
}

void PivotSprite::Draw(DrawList& list, const Sprite& sprite, const Rect& rect, const Paint& paint) {
    if (!sprite || paint.Tint.A <= 0)
        return;
    // What is out of sight adds nothing, and what it kept holds only while it stands where it was kept.
    _kept.Draw(list, {paint, sprite.GetPicture()->GetId()}, [&] { list.AddSprite(sprite, rect, paint); });
}

} // namespace tillside
