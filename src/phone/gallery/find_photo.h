#pragma once

#include "core/balance/rows/asset_rows.h"

#include <string_view>
#include <vector>

namespace tillside {

// The row whose full-size picture is that name, or has it as its file's stem; else the first that holds the name.
// Null for an empty name, and when none does.
const PhotoConfig* FindPhotoByPicture(const std::vector<PhotoConfig>& photos, std::string_view pictureName);
// The same by the preview's name.
const PhotoConfig* FindPhotoByPreview(const std::vector<PhotoConfig>& photos, std::string_view previewName);

} // namespace tillside
