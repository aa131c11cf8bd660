/*
 * Shows photos as pages of cards, turned by swiping, and opens an unlocked one in the viewer. Open
 * picks the photos, counts the pages and draws the first; after that two page views take turns,
 * one sliding in with freshly drawn cards while the other leaves. One flag, _swipeAvailable,
 * decides whether swipes are heard: it is set once the window has opened and cleared while the
 * viewer is up or the gallery closes. Locked cards hold no picture, so locking is also how
 * pictures are let go.
 */
#include "phone/gallery/gallery_window.h"

#include "core/balance/level_tables.h"
#include "core/text/pretty_print.h"
#include "economy/ports/gallery_system.h"
#include "engine/canvas/scroll_view.h"
#include "phone/gallery/find_photo.h"
#include "phone/gallery/photo_viewer_window.h"
#include "phone/ports/photo_viewer.h"
#include "screens/widgets/image_with_preloader_view.h"
#include "ui/toasts/text_message_factory.h"
#include "ui/windows/windows_system.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(GalleryItemUi);
REGISTER_COMPONENT(GalleryWindowPageView);
REGISTER_COMPONENT(GalleryWindowPagePoint);
REGISTER_COMPONENT(GalleryWindow);
REGISTER_COMPONENT(CollectionGalleryWindow);

namespace {

constexpr float PageTurnSeconds = 0.25f;
// A character id that names nobody's photos.
constexpr int NoCharacter = -1;

} // namespace

void GalleryItemUi::Init() {
    _button->SetCallback({this, [this] { OnClicked(*this); }});
}

void GalleryItemUi::SetPhoto(int photoId, bool isVideo) {
    // Sets only the id and the video mark; the caller follows with ShowUnlocked or SetLocked,
    // which choose the look.
    _photoId = photoId;
    _videoIcon->SetActive(isVideo);
}

void GalleryItemUi::ShowUnlocked(const std::string& previewName) {
    _isLocked = false;
    _activeContainer->SetActive(true);
    _inactiveContainer->SetActive(false);
    _image->SetSprite(previewName);
}

void GalleryItemUi::SetLocked() {
    _isLocked = true;
    _image->Clear();
    _activeContainer->SetActive(false);
    _inactiveContainer->SetActive(true);
}

Node& GalleryWindowPageView::GetContent() const {
    return _content->GetNode();
}

void GalleryWindowPageView::ShowContent() {
    _content->GetNode().SetActive(true);
    // A scroll still gliding from earlier use would move the content off the top again, so it is
    // stopped before the position is set.
    _content->StopMovement();
    _content->SetNormalizedPosition({0, 1});
}

void GalleryWindowPagePoint::SetCurrent(bool current) {
    if (_current == current)
        return;
    _current = current;
    _activeLook->SetActive(current);
    _inactiveLook->SetActive(!current);
}

PhotoPagesWindow::PhotoPagesWindow() = default;

void PhotoPagesWindow::Init() {
    _swipeListener.OnDragSwipeDirection.Add(this, &PhotoPagesWindow::OnSwipe);
    for (const Handle<GalleryWindowPageView>& page : _pageViews) {
        int index = 0;
        for (const Handle<GalleryItemUi>& item : page->GetItems()) {
            // With six cards per page, the items at 0 to 5 are set up; any further ones are hidden
            // and get no click handler.
            const bool used = index++ < _cardsPerPage;
            item->GetNode().SetActive(used);
            if (!used)
                continue;
            item->Init();
            item->SetLocked();
            item->OnClicked.Add(this, &PhotoPagesWindow::OnItemClicked);
        }
    }
    // Turning a page needs a second view to slide in. With fewer than two, Open stops before
    // drawing anything.
    if (_pageViews.size() < 2)
        LogError("{} needs two page views", GetNode().GetName());
    BaseWindow::Init();
}

void PhotoPagesWindow::UpdateLocalization() {
    _playToUnlockText = PrettyPrint::ToLocalized("PLAY_TO_UNLOCK");
    BaseWindow::UpdateLocalization();
}

void PhotoPagesWindow::Open(const WindowParams& params) {
    _currentPage = 0;
    // Zero stands for no choice of character, a positive id for that character's photos, and
    // NoCharacter for a character who has none.
    _targetCharacterId = 0;
    ChoosePhotos(FindParams(params));
    BaseWindow::Open(params);
    if (_pageViews.size() < 2)
        return;
    CountPages();

    _currentPageView = _pageViews[0];
    _currentPageView->GetNode().SetAnchoredPosition({0, 0});
    // The second view waits one page width to the right, outside the first one's place.
    _pageViews[1]->GetNode().SetAnchoredPosition({PageWidth(), 0});
    // A page turn cut short by closing may have left its tweens behind, and they would move the
    // views just placed.
    _pageTween.Kill();
    _leavingTween.Kill();
    _pageChanging = false;
    _currentPageView->ShowContent();
    DrawPage(*_currentPageView, _currentPage);
    DrawIndicator();
    _swipeListener.Enable();
}

void PhotoPagesWindow::ChoosePhotos(const GalleryParams* params) {
    const std::vector<PhotoConfig>& all = _gallery->GetAllAvailablePhotos();
    _photos.clear();
    // A collection takes precedence when the parameters name both a collection and a character.
    if (params && params->Collection) {
        std::ranges::copy_if(all, std::back_inserter(_photos),
                             [&](const PhotoConfig& photo) { return photo.CollectionId == params->Collection->ID; });
        // A collection shows its own photos and no locked stubs. Close turns the stubs on again
        // for the next opening.
        _showStubs = false;
    } else if (params && params->CharacterId) {
        const int character = *params->CharacterId;
        std::ranges::copy_if(all, std::back_inserter(_photos),
                             [&](const PhotoConfig& photo) { return photo.CharacterId == character; });
        // A character without photos gets the stub cards alone, through the last case in
        // CountPages.
        _targetCharacterId = _photos.empty() ? NoCharacter : character;
    } else {
        _photos = all;
    }
}

void PhotoPagesWindow::CountPages() {
    const int stubs = _showStubs ? _stubCards : 0;
    const int photos = static_cast<int>(_photos.size());
    // With 10 stubs, 20 photos of the full list make 30 cards. A character's 4 photos make max(4,
    // 10 - 4 + 1) = 7, so three locked cards follow them, while 8 photos make max(8, 3) = 8 and
    // get none.
    if (_targetCharacterId == 0)
        _totalCount = photos + stubs;
    else if (_targetCharacterId > 0)
        // A character's photos fill whole cards; the stubs only pad a short list.
        _totalCount = std::max(photos, stubs - photos + 1);
    else
        _totalCount = stubs;
    // Rounds up, so that a partly filled page counts: 13 cards at 6 per page give (13 + 5) / 6 = 3
    // pages. Zero cards per page gives no pages instead of a division by zero.
    _pageCount = _cardsPerPage > 0 ? (_totalCount + _cardsPerPage - 1) / _cardsPerPage : 0;

    const Vec2 size = _mainContainer->GetSize();
    for (std::size_t index = 0; index < _pageViews.size(); ++index) {
        Node& page = _pageViews[index]->GetNode();
        page.SetActive(static_cast<int>(index) < _pageCount);
        // All contents start hidden, and ShowContent brings back the one that is current.
        _pageViews[index]->GetContent().SetActive(false);
        page.SetSize(size);
    }
    for (std::size_t index = 0; index < _pagePoints.size(); ++index)
        _pagePoints[index]->GetNode().SetActive(static_cast<int>(index) < _pageCount);
}

// Beyond the photos, the stub slots show as locked cards, so that no page stands empty.
void PhotoPagesWindow::DrawPage(const GalleryWindowPageView& page, int pageIndex) {
    const Refs<GalleryItemUi>& items = page.GetItems();
    const int shown = std::min(_cardsPerPage, static_cast<int>(items.size()));
    // The view still holds the cards of its last page, so all are hidden first and only the slots
    // in use are shown again.
    for (int slot = 0; slot < shown; ++slot)
        items[slot]->GetNode().SetActive(false);
    const int first = pageIndex * _cardsPerPage;
    // The last page may be short: with 15 cards at 6 per page, page 2 runs from 12 to 15 and fills
    // three slots.
    const int end = std::min(first + _cardsPerPage, _totalCount);
    for (int slot = 0; first + slot < end && slot < shown; ++slot) {
        GalleryItemUi& item = *items[slot];
        const int index = first + slot;
        item.GetNode().SetActive(true);
        if (index >= static_cast<int>(_photos.size())) {
            // Id 0 marks a stub, which OnItemClicked answers with the message about unlocking.
            item.SetPhoto(0, false);
            item.SetLocked();
            continue;
        }
        const PhotoConfig& photo = _photos[index];
        item.SetPhoto(photo.ID, !photo.AnimationUri.empty());
        if (!_gallery->IsGalleryItemUnlocked(photo.ID)) {
            item.SetLocked();
            continue;
        }
        // A row may share its picture with another; the one that names it exactly gives the preview.
        const PhotoConfig* shared = FindPhotoByPicture(_tables->Photos, photo.FullResSpriteName);
        item.ShowUnlocked(shared ? shared->PreviewSpriteName : photo.PreviewSpriteName);
    }
}

void PhotoPagesWindow::DrawIndicator() {
    for (int index = 0; index < _pageCount && index < static_cast<int>(_pagePoints.size()); ++index)
        _pagePoints[index]->SetCurrent(index == _currentPage);
}

void PhotoPagesWindow::OnOpened() {
    BaseWindow::OnOpened();
    // Swipes count only from here on, so a page can't be turned while the window is still opening.
    _swipeAvailable = true;
}

void PhotoPagesWindow::Tick(float /*deltaTime*/) {
    if (_swipeAvailable)
        _swipeListener.Tick();
}

void PhotoPagesWindow::OnSwipe(Vec2 direction) {
    // Vertical swipes are left alone. The check for more than one page also keeps ChangePage from
    // dividing by a page count of zero.
    if (direction.X == 0 || !_swipeAvailable || _pageCount <= 1)
        return;
    // A swipe to the left brings the next page in from the right.
    ChangePage(direction.X < 0);
}

void PhotoPagesWindow::ChangePage(bool next) {
    const auto other = std::ranges::find_if(
        _pageViews, [&](const Handle<GalleryWindowPageView>& page) { return page.Get() != _currentPageView.Get(); });
    if (other == _pageViews.end())
        return;
    // Pages wrap around at both ends. Adding the count keeps the sum from going negative: from
    // page 0 of 3, a step back gives (0 - 1 + 3) % 3 = 2.
    _currentPage = (_currentPage + (next ? 1 : -1) + _pageCount) % _pageCount;

    const float width = PageWidth();
    Node& incoming = (*other)->GetNode();
    Node& leaving = _currentPageView->GetNode();
    // During a turn the incoming view is the one still sliding out, so it comes back from where it
    // is instead of jumping to the edge. The indicator is then drawn at once rather than at the
    // end of the turn.
    if (!_pageChanging)
        incoming.SetAnchoredPosition({leaving.GetAnchoredPosition().X + (next ? width : -width), 0});
    else
        DrawIndicator();
    _pageTween.Kill();
    _leavingTween.Kill();
    // The leaving view is captured here, before _currentPageView is switched to the incoming one
    // below; reading the member on completion would clean up the wrong page.
    _pageTween =
        Tweens::MoveAnchored(incoming, {0, 0}, PageTurnSeconds).OnComplete({this, [this, left = _currentPageView] {
                                                                                OnPageChanged(left);
                                                                            }});
    _leavingTween = Tweens::MoveAnchored(leaving, {next ? -width : width, 0}, PageTurnSeconds);
    _pageChanging = true;
    _currentPageView = *other;
    _currentPageView->ShowContent();
    DrawPage(*_currentPageView, _currentPage);
}

void PhotoPagesWindow::OnPageChanged(Handle<GalleryWindowPageView> left) {
    _pageChanging = false;
    if (left) {
        // The page is out of sight by now, so its pictures can be cleared without the player
        // seeing cards go blank.
        for (const Handle<GalleryItemUi>& item : left->GetItems())
            item->SetLocked();
        left->GetContent().SetActive(false);
    }
    DrawIndicator();
}

void PhotoPagesWindow::OnItemClicked(GalleryItemUi& item) {
    if (item.GetPhotoId() < 1 || item.IsLocked()) {
        _messages->SpawnMessage(_playToUnlockText);
        return;
    }
    const auto& photos = _tables->Photos;
    const auto row = std::ranges::find(photos, item.GetPhotoId(), &PhotoConfig::ID);
    // The photo may have no row in the table any more, and then there is nothing to show.
    if (row == photos.end())
        return;
    // Swipes are turned off before the viewer opens, so they don't turn pages beneath it. If it
    // fails to open they are turned on again at once, otherwise when it closes.
    _swipeAvailable = false;
    BaseWindow* viewer = _windows->OpenWindow<PhotoViewerWindow>({.Photo = *row});
    if (!viewer) {
        _swipeAvailable = true;
        return;
    }
    viewer->Closed.Add(this, [this](BaseWindow& closed) {
        // The handler is taken off after one use, since each opening of the viewer adds a new one.
        closed.Closed.RemoveAll(this);
        OnViewerClosed();
    });
}

void PhotoPagesWindow::OnViewerClosed() {
    // The viewer can close because the gallery is closing too, and then swiping must stay off.
    _swipeAvailable = !IsClosed() && !IsClosing();
}

void PhotoPagesWindow::Close() {
    BaseWindow::Close();
    _swipeAvailable = false;
    // Undoes what ChoosePhotos set for a collection; otherwise the next opening would also come up
    // without stubs.
    _showStubs = true;
    _targetCharacterId = NoCharacter;
}

void PhotoPagesWindow::OnClosed() {
    for (const Handle<GalleryWindowPageView>& page : _pageViews) {
        // This waits until the window has closed, so the pictures stay in view while it goes.
        for (const Handle<GalleryItemUi>& item : page->GetItems())
            item->SetLocked();
    }
    _swipeAvailable = false;
    BaseWindow::OnClosed();
}

float PhotoPagesWindow::PageWidth() const {
    return _mainContainer->GetSize().X;
}

} // namespace tillside
