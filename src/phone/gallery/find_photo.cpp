/*
 * Looks up a photo row by the name of its full-size picture or its preview. Both public functions
 * share one search and differ only in the field they hand it as a member pointer. The result
 * points into the caller's table and lasts only as long as that row stays in place.
 */
#include "phone/gallery/find_photo.h"

#include <algorithm>
#include <filesystem>

namespace tillside {
namespace {

const PhotoConfig* FindPhotoBy(const std::vector<PhotoConfig>& photos, std::string PhotoConfig::* picture,
                               std::string_view name) {
    // An empty text is found inside any string, so without this check the first row would match.
    if (name.empty())
        return nullptr;
    // Folder and last extension are dropped: "girls/anna.png" becomes "anna".
    const std::string stem = std::filesystem::path(name).stem().string();
    const auto named = [&](const PhotoConfig& photo) {
        const std::string& own = photo.*picture;
        return own == name || std::filesystem::path(own).stem().string() == stem;
    };
    const auto holding = [&](const PhotoConfig& photo) { return (photo.*picture).find(name) != std::string::npos; };
    // The whole table is tried for an exact name before any partial one. Looking for "anna_1" thus
    // passes over an earlier "anna_10" and finds "anna_1".
    if (const auto found = std::ranges::find_if(photos, named); found != photos.end())
        return &*found;
    const auto found = std::ranges::find_if(photos, holding);
    return found != photos.end() ? &*found : nullptr;
}

} // namespace

const PhotoConfig* FindPhotoByPicture(const std::vector<PhotoConfig>& photos, std::string_view pictureName) {
    return FindPhotoBy(photos, &PhotoConfig::FullResSpriteName, pictureName);
}

const PhotoConfig* FindPhotoByPreview(const std::vector<PhotoConfig>& photos, std::string_view previewName) {
    return FindPhotoBy(photos, &PhotoConfig::PreviewSpriteName, previewName);
}

} // namespace tillside
