#include "phone/gallery/find_photo.h"

#include <algorithm>
#include <filesystem>

namespace tillside {

const PhotoConfig* FindPhotoByPicture(const std::vector<PhotoConfig>& photos, std::string_view pictureName) {
    if (pictureName.empty())
        return nullptr;
    const std::string stem = std::filesystem::path(pictureName).stem().string();
    const auto named = [&](const PhotoConfig& photo) {
        return photo.FullResSpriteName == pictureName ||
               std::filesystem::path(photo.FullResSpriteName).stem().string() == stem;
    };
    const auto holding = [&](const PhotoConfig& photo) {
        return photo.FullResSpriteName.find(pictureName) != std::string::npos;
    };
    if (const auto found = std::ranges::find_if(photos, named); found != photos.end())
        return &*found;
    const auto found = std::ranges::find_if(photos, holding);
    return found != photos.end() ? &*found : nullptr;
}

} // namespace tillside
