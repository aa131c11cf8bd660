#pragma once

#include "core/lifecycle/load_system.h"
#include "economy/ports/gallery_system.h"
#include "engine/container/inject.h"
#include "engine/data/reflect.h"

#include <vector>

namespace tillside {

struct LevelTables;
struct SaveKeys;

// Which photos the player has unlocked. Nothing closes a photo again.
class GallerySystem : public IGallerySystem, public ILoadSystem {
public:
    GallerySystem();

    // The level's photo table itself, in table order.
    const std::vector<PhotoConfig>& GetAllAvailablePhotos() const override;
    // Also an id that no photo has. The next save writes it.
    void UnlockGalleryItem(int id) override;
    bool IsGalleryItemUnlocked(int id) const override;

    // A stored record that is closed stays closed until it is unlocked; the list is never emptied.
    bool Load(bool clearData) override;
    SaveData GetData() override;

private:
    struct GalleryData {
        int ID = 0;
        bool IsOpened = false;

        RECORD(ID, IsOpened)
    };

    GalleryData* Find(int id);

    Inject<LevelTables> _tables{this};
    Inject<SaveKeys> _keys{this};
    // In the order in which the photos were first unlocked or loaded.
    std::vector<GalleryData> _galleryData;
};

} // namespace tillside
