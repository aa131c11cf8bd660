/*
 * Packs small bitmaps into rows on one shared page, gives large ones a texture of their own, and
 * finds both by key. Each row or own texture is a shelf, stamped with the frame that last used it;
 * DropStalest takes the oldest and spares those of the current frame. Two generations tell a
 * caller's Found whether it still holds: _generation changes with every addition or loss,
 * _heldGeneration only when a place already given out may be gone. EndFrame closes each frame and
 * limits the large textures.
 */
#include "engine/graphics/atlas.h"

#include <algorithm>
#include <span>

namespace tillside {
namespace {

// The white square in the page's corner; the rows begin below it.
constexpr int WhiteSide = 4;
// A picture that would take more than one part in so many of the page gets its own texture.
constexpr int LargestShare = 16;
// So does one that is taller than one part in so many: its row would be mostly empty, and crowd out the others.
constexpr int TallestShare = 10;

// A piece of a picture's own must leave out at least so many pixels: each adds a polygon to every frame that draws it.
constexpr int SparedByAPiece = 64;

// Rows come in few heights, so that pictures of about the same size share them.
int RowHeightFor(int height) {
    // The heights run 16, 21, 28, 37, 49 and so on, so a picture 30 high goes into a row of 37.
    int row = 16;
    while (row < height)
        row += row / 3;
    return row;
}

// One count for all atlases, so a Found filled by one can't pass for current in another.
uint64_t NewGeneration() {
    static uint64_t last = 0;
    return ++last;
}

} // namespace

uint64_t NewRasterSource() {
    static uint64_t last = 0;
    return ++last;
}

size_t Atlas::KeyHash::operator()(const RasterKey& key) const {
    constexpr size_t Prime = 1'000'003;
    size_t hash = key.Source;
    for (const int part : key.Variant)
        hash = hash * Prime + static_cast<size_t>(part);
    return hash;
}

Atlas::Atlas(Renderer& renderer, int pageSide)
    : _renderer(renderer),
      _pageSide(pageSide),
      _page(renderer.CreateTexture(pageSide, pageSide)),
      _generation(NewGeneration()),
      _heldGeneration(_generation) {
    _page->Write(Bitmap(WhiteSide, WhiteSide, WhitePixel), 0, 0);
}

Raster Atlas::GetWhite() const {
    // The middle of the square, so that filtering around this point meets only white.
    return {_page.get(), Vec2{WhiteSide, WhiteSide} / 2, {}};
}

const Raster* Atlas::Find(const RasterKey& key) {
    const auto found = _entries.find(key);
    if (found == _entries.end())
        return nullptr;
    // The stamp keeps the shelf from being dropped while this frame still draws from it.
    found->second.Home->LastFrame = _frame;
    return &found->second.Place;
}

const Raster* Atlas::Find(const RasterKey& key, Found& found) {
    // A remembered hit lasts until _heldGeneration changes. A remembered miss lasts only until
    // _generation does, since any addition may have supplied the key.
    if (found._key == key) {
        if (found._home && found._generation == _heldGeneration) {
            found._home->LastFrame = _frame;
            return &found._place;
        }
        if (!found._home && found._generation == _generation)
            return nullptr;
    }
    found._key = key;
    const auto entry = _entries.find(key);
    if (entry == _entries.end()) {
        found._home = nullptr;
        found._generation = _generation;
        return nullptr;
    }
    found._place = entry->second.Place;
    found._home = entry->second.Home;
    found._generation = _heldGeneration;
    found._home->LastFrame = _frame;
    return &found._place;
}

bool Atlas::Holds(Found& found) {
    if (found._home && found._generation == _heldGeneration) {
        found._home->LastFrame = _frame;
        return true;
    }
    // Something was dropped or replaced, but perhaps not this entry. If the key still leads to the
    // same place, the Found is renewed; if it was added again elsewhere, what the caller built
    // from the old place is no longer valid.
    const auto entry = _entries.find(found._key);
    if (entry == _entries.end() || entry->second.Place != found._place)
        return false;
    found._home = entry->second.Home;
    found._generation = _heldGeneration;
    found._home->LastFrame = _frame;
    return true;
}

const Raster* Atlas::TryAdd(const RasterKey& key, const Bitmap& bitmap) {
    // The rim keeps the filter from reaching into the neighbours.
    const int width = bitmap.GetWidth() + 2;
    const int height = bitmap.GetHeight() + 2;
    Shelf* shelf = IsOversized(width, height) ? &AddOwnTexture(width, height) : FindRoom(width, height);
    // Happens when the page is full and no more rows can go, because this frame uses those that
    // are left.
    if (!shelf)
        return nullptr;

    Texture* sheet = shelf->OwnTexture ? shelf->OwnTexture.get() : _page.get();
    sheet->WriteWithRim(bitmap, shelf->UsedWidth, shelf->Top);
    // Steps over the rim to the picture's own first texel: with 40 used in a row at 4, that is
    // (41, 5).
    const Vec2 corner{static_cast<float>(shelf->UsedWidth + 1), static_cast<float>(shelf->Top + 1)};
    shelf->UsedWidth += width;
    shelf->Keys.push_back(key);
    std::vector<Rect> pieces = bitmap.FindShownPieces(SparedByAPiece);
    const size_t exact = pieces.size();
    // The looser pieces follow the exact ones in the same vector, and the two counts tell them
    // apart. A single looser piece is left out, which leaves that count at 0.
    if (std::vector<Rect> filtered = bitmap.FindShownPieces(SparedByAPiece, 1); filtered.size() > 1)
        pieces.insert(pieces.end(), filtered.begin(), filtered.end());
    const Vec2 size = bitmap.GetSize();
    Rect shown;
    for (const Rect& piece : std::span(pieces).first(exact))
        shown = shown.IsEmpty() ? piece
                                : Rect{{std::min(shown.Min.X, piece.Min.X), std::min(shown.Min.Y, piece.Min.Y)},
                                       {std::max(shown.Max.X, piece.Max.X), std::max(shown.Max.Y, piece.Max.Y)}};
    // From the lower left corner.
    for (Rect& piece : pieces)
        piece = {{piece.Min.X, size.Y - piece.Max.Y}, {piece.Max.X, size.Y - piece.Min.Y}};
    // A texel more on each side.
    const Rect place{Vec2{shown.Min.X - 1, size.Y - shown.Max.Y - 1}, Vec2{shown.Max.X + 1, size.Y - shown.Min.Y + 1}};
    const auto [added, isNew] = _entries.insert_or_assign(
        key, Entry{{sheet, corner, size, shown.IsEmpty() ? Rect{} : place}, shelf, std::move(pieces)});
    Entry& entry = added->second;
    // Points into the entry's own vector, so a copied Raster is good only until the entry is
    // dropped or replaced. Each of those renews _heldGeneration.
    entry.Place.Pieces = entry.Pieces.data();
    entry.Place.PieceCount = static_cast<uint32_t>(exact);
    entry.Place.FilteredPieceCount = static_cast<uint32_t>(entry.Pieces.size() - exact);
    _generation = NewGeneration();
    // A new key leaves the places already given out as they were; a replaced one doesn't.
    if (!isNew)
        _heldGeneration = _generation;
    // Looking it up also stamps the shelf, so a row just opened isn't the next to be dropped.
    return Find(key);
}

void Atlas::ClearPage() {
    // Must come before the rows are cleared, as it reads each entry's shelf. Textures of their own
    // stay.
    std::erase_if(_entries, [](const auto& entry) { return !entry.second.Home->OwnTexture; });
    _rows.clear();
    _generation = NewGeneration();
    _heldGeneration = _generation;
}

void Atlas::EndFrame() {
    int texels = 0;
    for (auto shelf = _oversized.begin(); shelf != _oversized.end();) {
        if (_frame - shelf->LastFrame >= OwnTextureKeptFrames) {
            shelf = Drop(_oversized, shelf);
            continue;
        }
        texels += shelf->UsedWidth * shelf->Height;
        ++shelf;
    }
    // Half a page's worth of texels: 524,288 for a page of 1024. Textures used in this frame may
    // exceed it, since DropStalest refuses them.
    const int budget = _pageSide * _pageSide / 2;
    while (texels > budget && DropStalest(_oversized))
        texels = CountOversizedTexels();
    // Last, so that the stamps of the frame being closed still count as current above.
    ++_frame;
}

bool Atlas::IsOversized(int width, int height) const {
    // On a page of 1024 the limits are 102 texels of height and 65,536 of area: 300 x 100 goes
    // into a row, 700 x 100 gets its own texture.
    return width > _pageSide || height > _pageSide / TallestShare ||
           width * height > _pageSide * _pageSide / LargestShare;
}

Atlas::Shelf& Atlas::AddOwnTexture(int width, int height) {
    return _oversized.emplace_back(Shelf{.OwnTexture = _renderer.CreateTexture(width, height), .Height = height});
}

Atlas::Shelf* Atlas::FindRoom(int width, int height) {
    const int rowHeight = RowHeightFor(height);
    Shelf* const lowest = FindLowestRowFor(width, height);
    // A picture 30 high takes a row of up to 37 at once. A row of 49 is used only if no row of 37
    // can be opened, and only without either are old rows dropped.
    if (lowest && lowest->Height <= rowHeight)
        return lowest;
    Shelf* row = OpenRow(rowHeight);
    // Wasting some height is cheaper than rasterising a whole row again.
    if (!row && lowest)
        return lowest;
    while (!row && DropStalest(_rows))
        row = OpenRow(rowHeight);
    return row;
}

Atlas::Shelf* Atlas::FindLowestRowFor(int width, int height) {
    Shelf* lowest = nullptr;
    for (Shelf& row : _rows) {
        const bool fits = row.Height >= height && row.UsedWidth + width <= _pageSide;
        if (fits && (!lowest || row.Height < lowest->Height))
            lowest = &row;
    }
    return lowest;
}

Atlas::Shelf* Atlas::OpenRow(int height) {
    int top = WhiteSide;
    auto below = _rows.begin();
    // Rows stay sorted from the top, and the first gap that is high enough is taken. If the row
    // between 4 and 41 was dropped, a new one of 28 goes in at 4.
    for (; below != _rows.end() && below->Top - top < height; ++below)
        top = below->Top + below->Height;
    if (top + height > _pageSide)
        return nullptr;
    return &*_rows.insert(below, Shelf{.Top = top, .Height = height});
}

bool Atlas::DropStalest(Shelves& shelves) {
    const auto stalest = std::ranges::min_element(shelves, {}, &Shelf::LastFrame);
    // If even the stalest was used in this frame, all were. Returning false is what ends the
    // callers' loops.
    if (stalest == shelves.end() || stalest->LastFrame == _frame)
        return false;
    Drop(shelves, stalest);
    return true;
}

Atlas::Shelves::iterator Atlas::Drop(Shelves& shelves, Shelves::iterator shelf) {
    // The shelf's texels may be overwritten next, so no key may lead to them any more.
    for (const RasterKey& key : shelf->Keys)
        _entries.erase(key);
    _generation = NewGeneration();
    _heldGeneration = _generation;
    return shelves.erase(shelf);
}

int Atlas::CountOversizedTexels() const {
    int texels = 0;
    for (const Shelf& shelf : _oversized)
        texels += shelf.UsedWidth * shelf.Height;
    return texels;
}

} // namespace tillside
