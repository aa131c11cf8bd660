/*
 * Hands out shared, read-only rigs by name and reads each file when it is first asked for. Find
 * goes through a cache in AppState, Get turns an empty result into an Error, and ParseField uses
 * Get for a template's text.
 */
#include "engine/skeleton/skeleton_data.h"

#include "engine/base/app_state.h"
#include "engine/skeleton/rig.h"

#include <map>

namespace tillside {
namespace {

// A rig is read once and stays for the whole run.
struct Rigs {
    std::map<const Asset*, std::shared_ptr<const Rig>> ByFile;
};

} // namespace

SkeletonData SkeletonData::Find(std::string_view name) {
    SkeletonData data;
    if (const Asset* file = Rig::FindFile(name)) {
        // This refers to the map's own entry, null when new, so filling it fills the cache. If
        // Rig::Read throws, the entry stays null and the next Find reads again.
        std::shared_ptr<const Rig>& rig = AppState<Rigs>().ByFile[file];
        if (!rig)
            rig = std::make_shared<const Rig>(Rig::Read(*file));
        data._rig = rig;
    }
    return data;
}

SkeletonData SkeletonData::Get(std::string_view name) {
    SkeletonData data = Find(name);
    if (!data)
        throw Error("there is no skeleton \"{}\"", name);
    return data;
}

std::string_view SkeletonData::GetName() const {
    return _rig ? std::string_view(_rig->Name) : std::string_view();
}

bool SkeletonData::HasSkin(std::string_view skin) const {
    return _rig && FindNamed(_rig->Skins, skin);
}

bool SkeletonData::HasSlot(std::string_view slot) const {
    return _rig && FindNamed(_rig->Slots, slot);
}

bool SkeletonData::HasAnimation(std::string_view animation) const {
    return _rig && FindNamed(_rig->Animations, animation);
}

void ParseField(std::string_view text, SkeletonData& value) {
    value = text.empty() ? SkeletonData() : SkeletonData::Get(text);
}

} // namespace tillside
