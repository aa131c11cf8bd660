/*
 * Fills a cell's content from a balance row, and gives out a box's objects from the front until
 * none is left.
 */
#include "minigame/merge2/merge2_data.h"

namespace tillside {

Merge2Data& Merge2Data::SetData(int id, const Merge2Config& objectRow) {
    _id = id;
    _isBox = false;
    _boxId = 0;
    _configs = {objectRow};
    _spriteName = objectRow.spriteName;
    return *this;
}

Merge2Data& Merge2Data::SetData(int id, const Merge2BoxConfig& boxRow) {
    _id = id;
    _isBox = true;
    _boxId = boxRow.ID;
    _configs = boxRow.BoxMerge2Configs;
    _spriteName = boxRow.SpriteName;
    return *this;
}

std::optional<Merge2Config> Merge2Data::GetConfigFromBox() {
    if (!_isBox || _configs.empty())
        return std::nullopt;
    // Copied, since the erase destroys the row in the list; after the event only this copy is
    // used.
    Merge2Config taken = _configs.front();
    _configs.erase(_configs.begin());
    if (_configs.empty())
        OnConfigsListEmpty();
    return taken;
}

} // namespace tillside
