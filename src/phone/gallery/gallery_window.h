#pragma once

#include "core/balance/rows/asset_rows.h"
#include "core/tools/swipe_listener.h"
#include "engine/container/inject.h"
#include "engine/tween/tween.h"
#include "phone/ports/gallery_windows.h"
#include "ui/buttons/base_button.h"
#include "ui/windows/base_window.h"

#include <string>
#include <vector>

namespace tillside {

class IGallerySystem;
class ScrollView;
class ImageWithPreloaderView;
class TextMessageFactory;
class WindowsSystem;
struct LevelTables;

// One card of a gallery page: a photo's preview, or its locked face.
class GalleryItemUi final : public UiView {
public:
    // With the card pressed.
    Event<GalleryItemUi&> OnClicked;

    void Init() override;

    // 0 for a card that stands for no photo.
    int GetPhotoId() const { return _photoId; }
    bool IsLocked() const { return _isLocked; }

    void SetPhoto(int photoId, bool isVideo);
    void ShowUnlocked(const std::string& previewName);
    // Releases the picture.
    void SetLocked();

private:
    Ref<Node> _activeContainer{this, "Active"};
    Ref<Node> _videoIcon{this, "VideoIcon"};
    Ref<Node> _inactiveContainer{this, "Inactive"};
    Ref<ImageWithPreloaderView> _image{this, "Preview"};
    Ref<BaseButton> _button{this, "Button"};
    int _photoId = 0;
    bool _isLocked = true;
};

// One page of cards, in a list that scrolls when they don't fit.
class GalleryWindowPageView final : public BaseUIView {
public:
    Node& GetContent() const;
    // Shows its content from the top.
    void ShowContent();
    const Refs<GalleryItemUi>& GetItems() const { return _items; }

private:
    Ref<ScrollView> _content{this, "PageContent"};
    Refs<GalleryItemUi> _items{this, "."};
};

// One dot of the page indicator.
class GalleryWindowPagePoint final : public BaseUIView {
public:
    void SetCurrent(bool current);

private:
    Ref<Node> _activeLook{this, "Active"};
    Ref<Node> _inactiveLook{this, "Inactive"};
    std::optional<bool> _current;
};

// Photos as pages of cards that the player turns with a sideways swipe. An unlocked photo opens full size; a locked
// one says how it is earned. Its photos are its own copy, fixed at opening.
class PhotoPagesWindow : public BaseWindow {
public:
    PhotoPagesWindow();

    void Init() override;
    void UpdateLocalization() override;
    void Open(const WindowParams& params) override;
    void Close() override;
    void Tick(float deltaTime) override;

    int GetCurrentPage() const { return _currentPage; }
    int GetPageCount() const { return _pageCount; }
    int GetTotalCount() const { return _totalCount; }
    // The character whose photos it shows: 0 for all, -1 for one who has none.
    int GetTargetCharacterId() const { return _targetCharacterId; }
    const std::vector<PhotoConfig>& GetPhotos() const { return _photos; }

    FIELDS(BaseWindow, _cardsPerPage, _stubCards)

protected:
    void OnOpened() override;
    void OnClosed() override;

    virtual const GalleryParams* FindParams(const WindowParams& params) const = 0;

    int _cardsPerPage = 20;
    int _stubCards = 20;

private:
    void ChoosePhotos(const GalleryParams* params);
    void CountPages();
    void DrawPage(const GalleryWindowPageView& page, int pageIndex);
    void DrawIndicator();
    void OnSwipe(Vec2 direction);
    void ChangePage(bool next);
    void OnPageChanged(Handle<GalleryWindowPageView> left);
    void OnItemClicked(GalleryItemUi& item);
    void OnViewerClosed();
    float PageWidth() const;

    Inject<WindowsSystem> _windows{this};
    Inject<TextMessageFactory> _messages{this};
    Inject<IGallerySystem> _gallery{this};
    Inject<LevelTables> _tables{this};
    Refs<GalleryWindowPagePoint> _pagePoints{this, "Window/Dots"};
    Refs<GalleryWindowPageView> _pageViews{this, "Window/Pages"};
    Ref<Node> _mainContainer{this, "Window/Pages"};

    std::string _playToUnlockText;
    int _currentPage = 0;
    int _targetCharacterId = 0;
    int _pageCount = 0;
    int _totalCount = 0;
    bool _pageChanging = false;
    bool _showStubs = true;
    bool _swipeAvailable = false;
    Handle<GalleryWindowPageView> _currentPageView;
    SwipeListener _swipeListener;
    std::vector<PhotoConfig> _photos;
    Tween _pageTween;
    Tween _leavingTween;
};

// Every photo of the game, or those of one character.
class GalleryWindow final : public PhotoPagesWindow {
public:
    WINDOW(PhotoPagesWindow)

private:
    const GalleryParams* FindParams(const WindowParams& params) const override { return params.Find<GalleryWindow>(); }
};

// The photos of one collection, every card drawn.
class CollectionGalleryWindow final : public PhotoPagesWindow {
public:
    WINDOW(PhotoPagesWindow)

    CollectionGalleryWindow() {
        _cardsPerPage = 10;
        _stubCards = 0;
    }

private:
    const GalleryParams* FindParams(const WindowParams& params) const override {
        return params.Find<CollectionGalleryWindow>();
    }
};

} // namespace tillside
