#include "engine/stage/world_sprite.h"

#include "engine/graphics/picture.h"

namespace tillside {

REGISTER_COMPONENT(WorldSprite);

void WorldSprite::Draw(DrawList& list, const Paint& paint) {
    const Affine mirror{.XAxis = {_mirrored ? -1.0f : 1.0f, 0}};
    _drawn.Draw(list, _sprite, {paint.ToScreen * mirror, paint.Tint * GetColor(), paint.Grey || _grey});
}

void PivotSprite::Draw(DrawList& list, const Sprite& sprite, const Paint& paint) {
    if (!sprite || paint.Tint.A <= 0)
        return;
    const Vec2 corner = -sprite.GetSize() * sprite.GetPivot();
    const Rect rect{corner, corner + sprite.GetSize()};
    if (!list.IsVisible(paint.ToScreen.Apply(rect)))
        return;
    _kept.Draw(list, {paint, sprite.GetPicture()->GetId()}, [&] { list.AddSprite(sprite, rect, paint); });
}

} // namespace tillside
