/*
 * Draws a video by advancing its player, copying a changed picture into a texture and stretching
 * that over the node's rectangle.
 */
#include "engine/video/video_image.h"

#include "engine/frame/time.h"
#include "engine/graphics/batcher.h"
#include "engine/scene/node.h"

namespace tillside {

REGISTER_COMPONENT(VideoImage);

void VideoImage::Draw(DrawList& list, const Paint& paint) {
    // Advances once per frame number, so a second Draw in the same frame doesn't add the delta
    // again. It precedes the empty-rectangle return, so playback goes on at zero size.
    if (_advancedFrame != Time::Frame()) {
        _advancedFrame = Time::Frame();
        _player.Advance(Time::UnscaledDelta());
    }
    Paint own = paint;
    own.Tint = paint.Tint * GetColor();
    const Rect rect = GetNode().GetRect();
    if (rect.IsEmpty())
        return;
    if (!_player.IsPrepared()) {
        own.Tint = paint.Tint * _clearColor;
        return list.AddSprite(Sprite(), rect, own);
    }

    const Bitmap& picture = _player.GetPicture();
    const int width = picture.GetWidth();
    const int height = picture.GetHeight();
    if (!_texture || width != _textureWidth || height != _textureHeight) {
        _texture = list.CreateTexture(width, height);
        _textureWidth = width;
        _textureHeight = height;
        // Forgets the version held by the old texture, so the new one gets the picture below.
        _written = 0;
    }
    if (_written != _player.GetPictureVersion()) {
        _texture->Write(picture, 0, 0);
        _written = _player.GetPictureVersion();
    }
    const Vec2 size = picture.GetSize();
    const Raster raster{.Sheet = _texture.get(), .Corner = {}, .Size = size, .Shown = {{}, size}};
    list.AddPatch(raster, {{}, size}, rect, own);
}

} // namespace tillside
