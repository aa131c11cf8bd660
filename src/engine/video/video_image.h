#pragma once

#include "engine/graphics/graphic.h"
#include "engine/video/video_player.h"

#include <memory>

namespace tillside {

class Texture;

// Shows a VideoPlayer's picture, stretched over the node's rectangle; until the first picture, a plain rectangle of
// the clear colour.
//
// The picture goes to a texture of its own, written only when it changes. The player is advanced by the frame clock,
// unscaled so that a paused game still plays its videos, only in frames in which the image is drawn: a hidden or
// minimised video decodes nothing.
class VideoImage : public Graphic {
public:
    VideoPlayer& GetPlayer() { return _player; }
    Color GetClearColor() const { return _clearColor; }
    void SetClearColor(Color color) { _clearColor = color; }

    void Draw(DrawList& list, const Paint& paint) override;

    FIELDS(Graphic, _clearColor)

private:
    VideoPlayer _player;
    Color _clearColor{0, 0, 0, 0};
    std::unique_ptr<Texture> _texture;
    int _textureWidth = 0;
    int _textureHeight = 0;
    uint64_t _written = 0;
    int _advancedFrame = -1;
};

} // namespace tillside
