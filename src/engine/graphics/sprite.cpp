/*
 * Turns names, encoded image bytes and bitmaps into sprites, small handles that share a Picture.
 * Art found by name is kept in app state, so later lookups of that name share one Picture and
 * compare equal. An empty sprite is a valid value that the getters answer with defaults, while Get
 * turns a missing name into an Error.
 */
#include "engine/graphics/sprite.h"

#include "engine/assets/assets.h"
#include "engine/base/app_state.h"
#include "engine/base/error.h"
#include "engine/graphics/picture.h"

#include <map>

namespace tillside {
namespace {

struct LoadedArt {
    std::map<std::string, std::shared_ptr<Picture>, std::less<>> ByName;
};

std::shared_ptr<Picture> LoadArt(std::string_view name) {
    // Without a '#', find gives npos, so file is the whole name and color is empty. "ship#ff0000"
    // splits into "ship" and "#ff0000".
    const std::string_view file = name.substr(0, name.find('#'));
    const std::string_view color = name.substr(file.size());
    const Asset* asset = Assets::Current().FindByName("art", file, ".svg");
    if (!asset || (!color.empty() && !Color::Parse(color)))
        return nullptr;
    return Picture::FromSvg(*asset, color);
}

} // namespace

Sprite Sprite::Find(std::string_view name) {
    auto& loaded = AppState<LoadedArt>().ByName;
    if (const auto known = loaded.find(name); known != loaded.end())
        return Sprite(known->second);
    const std::shared_ptr<Picture> picture = LoadArt(name);
    // Failures aren't kept, so a missing name is searched for again on each call. The key includes
    // the colour: "ship" and "ship#ff0000" are separate entries.
    if (picture)
        loaded.emplace(name, picture);
    return Sprite(picture);
}

Sprite Sprite::Get(std::string_view name) {
    Sprite sprite = Find(name);
    if (!sprite)
        throw Error("there is no sprite \"{}\"", name);
    return sprite;
}

Sprite Sprite::Decode(std::string_view bytes, std::string name) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    return bitmap ? FromBitmap(std::move(*bitmap), std::move(name)) : Sprite();
}

Sprite Sprite::FromBitmap(Bitmap bitmap, std::string name) {
    return Sprite(Picture::FromBitmap(std::move(bitmap), std::move(name)));
}

const std::string& Sprite::GetName() const {
    // Static because the returned reference must outlive the call.
    static const std::string None;
    return _picture ? _picture->GetName() : None;
}

Vec2 Sprite::GetSize() const {
    return _picture ? _picture->GetShape().Size : Vec2();
}

Vec2 Sprite::GetPivot() const {
    return _picture ? _picture->GetShape().Pivot : Picture::Shape().Pivot;
}

Margins Sprite::GetSlice() const {
    return _picture ? _picture->GetShape().Slice : Margins();
}

std::optional<Margins> Sprite::GetOpaque() const {
    return _picture ? _picture->GetShape().Opaque : std::nullopt;
}

void ParseField(std::string_view text, Sprite& value) {
    value = text.empty() ? Sprite() : Sprite::Get(text);
}

} // namespace tillside
