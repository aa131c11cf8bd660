#pragma once

#include "core/balance/rows/phone_rows.h"
#include "engine/base/object.h"
#include "ui/windows/window_params.h"

#include <optional>

namespace tillside {

class CollectionGalleryWindow;
class CollectionInfoWindow;
class GalleryWindow;
class ICollectionItemData;

// Which photos a gallery shows: every photo, those of one collection, or those of one character.
struct GalleryParams {
    std::optional<CollectionConfig> Collection;
    std::optional<int> CharacterId;
};
WINDOW_PARAMS(GalleryWindow, GalleryParams);
WINDOW_PARAMS(CollectionGalleryWindow, GalleryParams);

// The collection whose details it shows.
WINDOW_PARAMS(CollectionInfoWindow, Handle<ICollectionItemData>);

} // namespace tillside
