/*
 * Keeps a list of photo records by id, marks them opened and carries the list to and from the
 * save. Unlocking and loading both go through Find first, so an id gets one record at most.
 */
#include "phone/gallery/gallery_system.h"

#include "core/balance/level_tables.h"
#include "core/balance/save_keys.h"
#include "core/lifecycle/saves.h"

#include <algorithm>

namespace tillside {

GallerySystem::GallerySystem() = default;

const std::vector<PhotoConfig>& GallerySystem::GetAllAvailablePhotos() const {
    return _tables->Photos;
}

void GallerySystem::UnlockGalleryItem(int id) {
    if (GalleryData* record = Find(id))
        record->IsOpened = true;
    else
        _galleryData.push_back({id, true});
}

// An id without a record counts as locked, as does a record that isn't opened.
bool GallerySystem::IsGalleryItemUnlocked(int id) const {
    return std::ranges::any_of(_galleryData,
                               [id](const GalleryData& record) { return record.ID == id && record.IsOpened; });
}

bool GallerySystem::Load(bool /*clearData*/) {
    // A missing save reads as an empty list and changes nothing. For an id already in the list,
    // the saved state replaces the one in memory.
    for (const GalleryData& saved :
         Saves::Read<std::vector<GalleryData>>(_keys->Gallery).value_or(std::vector<GalleryData>())) {
        if (GalleryData* record = Find(saved.ID))
            record->IsOpened = saved.IsOpened;
        else
            _galleryData.push_back(saved);
    }
    return true;
}

SaveData GallerySystem::GetData() {
    return Saves::Write(_keys->Gallery, _galleryData);
}

// The pointer is good only until the list next grows, as push_back may move the records.
GallerySystem::GalleryData* GallerySystem::Find(int id) {
    const auto found = std::ranges::find(_galleryData, id, &GalleryData::ID);
    return found == _galleryData.end() ? nullptr : &*found;
}

} // namespace tillside
