/*
 * Indexes the files below the root folders and serves look-ups by path, name, folder and label.
 * AddRoot fills a map that owns the assets by relative path, and a second one that points into it
 * by top folder, name and extension. The other methods hand out pointers into the first map, which
 * stay valid as it grows. Preload keeps contents under those same pointers, where Read looks
 * before it goes to the disk, until ReleaseAllBut drops them.
 */
#include "engine/assets/assets.h"

#include "engine/base/app_state.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"
#include "engine/frame/wait.h"
#include "engine/scene/element.h"
#include "engine/storage/files.h"

#include <algorithm>
#include <filesystem>

namespace tillside {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LabelsPath = "labels.xml";
// What a frame reads of a label before it lets the next frame go on: about 4 ms of a frame at most, when the files are
// in the system's cache, which is where most of it goes on opening each file.
constexpr size_t PreloadsPerFrame = 256;
constexpr size_t PreloadBytesPerFrame = size_t{4} << 20;

// Asked for each element of a template as it is written out, so put together without formatting.
std::string NameKey(std::string_view topFolder, std::string_view name, std::string_view extension) {
    std::string key;
    key.reserve(topFolder.size() + 1 + name.size() + extension.size());
    return key.append(topFolder).append(1, '/').append(name).append(extension);
}

} // namespace

Assets& Assets::Current() {
    return AppState<Assets>();
}

std::vector<std::string> Assets::DefaultRoots() {
    // The link leads to the running program's own file, so the roots don't depend on the working
    // directory.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path home = fs::exists(programFolder / "content") ? programFolder : programFolder / "../share/tillside";
    return {home / "content", home / "generated"};
}

void Assets::AddRoot(const std::string& folder) {
    if (!fs::is_directory(folder))
        return;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        const std::string file = entry.path();
        // Below "/g/content", "/g/content/art/soft.svg" becomes "art/soft.svg": one more character
        // is cut for the slash, unless the folder already ends with it.
        const std::string path = file.substr(folder.size() + (folder.ends_with('/') ? 0 : 1));
        // A path known from an earlier root is overwritten in place, so its address, which the
        // other maps hold, stays the same.
        Asset& asset = _byPath[path];
        asset = {path, entry.path().stem(), entry.path().extension(), file};

        // A file directly in a root has no slash, so its whole path counts as its top folder.
        const std::string_view topFolder = std::string_view(path).substr(0, path.find('/'));
        // The first file keeps the name. The same path from a later root has the same address and
        // is no clash, while "art/a/soft.svg" and "art/b/soft.svg" are.
        const auto [named, isNew] = _byName.emplace(NameKey(topFolder, asset.Name, asset.Extension), &asset);
        if (!isNew && named->second != &asset)
            _ambiguous.emplace_back(named->second, &asset);
    }
}

const Asset* Assets::Find(std::string_view path) const {
    const auto asset = _byPath.find(std::string(path));
    return asset == _byPath.end() ? nullptr : &asset->second;
}

const Asset* Assets::FindByName(std::string_view topFolder, std::string_view name, std::string_view extension) const {
    const auto named = _byName.find(NameKey(topFolder, name, extension));
    if (named == _byName.end())
        return nullptr;
    for (const auto& [first, second] : _ambiguous) {
        if (first == named->second)
            throw Error("{} and {} have the same name", first->Path, second->Path);
    }
    return named->second;
}

std::vector<const Asset*> Assets::Below(std::string_view folder) const {
    // The slash at the end keeps "art/kiosk" from matching "art/kiosk2/door.svg".
    const std::string prefix = folder.ends_with('/') ? std::string(folder) : std::string(folder) + '/';
    std::vector<const Asset*> assets;
    for (const auto& [path, asset] : _byPath) {
        if (path.starts_with(prefix))
            assets.push_back(&asset);
    }
    std::ranges::sort(assets, {}, &Asset::Path);
    return assets;
}

std::vector<const Asset*> Assets::WithLabel(std::string_view label) const {
    const Asset* labels = Find(LabelsPath);
    if (!labels)
        return {};
    std::vector<const Asset*> assets;
    for (const Element& entry : ReadXml(*labels).Children) {
        if (entry.GetValue("name") != label)
            continue;
        for (const std::string_view path : SplitWords(entry.GetValue("paths"))) {
            // An exact file comes before a folder, and a path that is neither adds nothing. A file
            // that is listed both by itself and through its folder appears twice.
            const std::vector<const Asset*> found = Find(path) ? std::vector{Find(path)} : Below(path);
            assets.insert(assets.end(), found.begin(), found.end());
        }
    }
    return assets;
}

std::string Assets::Read(const Asset& asset) const {
    // Found by address, so a copy of an Asset is read from the disk even when the original is
    // preloaded.
    if (const auto preloaded = _preloaded.find(&asset); preloaded != _preloaded.end())
        return preloaded->second;
    return ReadFile(asset.File);
}

std::string Assets::Read(std::string_view path) const {
    const Asset* asset = Find(path);
    if (!asset)
        throw Error("The content has no file {}", path);
    return Read(*asset);
}

// The label is taken by value because the coroutine can outlive the caller's string.
Task<> Assets::Preload(std::string label) {
    const std::vector<const Asset*> assets = WithLabel(label);
    if (assets.empty())
        throw Error("The label {} has no files", label);
    size_t files = 0;
    size_t bytes = 0;
    for (const Asset* asset : assets) {
        // Files already in memory don't count towards the frame's share. This also skips
        // duplicates within the label.
        if (_preloaded.contains(asset))
            continue;
        // Counted after reading, so one large file is still read whole within a frame. Of two
        // files of 3 MiB, both are read before the wait, as 3 is below the limit of 4 and 6 is
        // not.
        bytes += _preloaded.emplace(asset, Read(*asset)).first->second.size();
        if (++files == PreloadsPerFrame || bytes >= PreloadBytesPerFrame) {
            files = bytes = 0;
            co_await NextFrame();
        }
    }
}

void Assets::ReleaseAllBut(const std::vector<std::string>& labels) {
    std::unordered_map<const Asset*, std::string> kept;
    for (const std::string& label : labels) {
        // Moves the entry without copying its text. For a file that isn't preloaded, or was moved
        // for an earlier label, the extracted node is empty and inserting it does nothing.
        for (const Asset* asset : WithLabel(label))
            kept.insert(_preloaded.extract(asset));
    }
    _preloaded = std::move(kept);
}

} // namespace tillside
