#pragma once

#include "engine/container/inject.h"
#include "phone/ports/gallery_windows.h"
#include "ui/buttons/base_button.h"
#include "ui/elements/badge_notification.h"
#include "ui/windows/base_window.h"

#include <string>

namespace tillside {

class CollectionsSystem;
class IInAppSystem;
class ImageWithPreloaderView;
class ITemporaryOffersSystem;
class Slider;
class WindowsSystem;
struct LevelTables;

// A collection as a list entry or a details page shows it: its title, what it counts, how far it is and its photos.
class CollectionUiItem final : public UiView {
public:
    Event<ICollectionItemData&> OnItemPressed;

    void Init() override;
    void UpdateLocalization() override;

    // No data hides it. An entry already bound keeps its binding and takes the new flag and text.
    void InitItem(ICollectionItemData* data, bool isCollectionActive, std::string blockText);
    void Redraw();
    void UpdateTexts();
    // Unbinds it.
    void Clear();
    // Draws the eye to it, for the tutorial.
    void PlayFocusEffect();

    ICollectionItemData* GetData() const { return _data.Get(); }

private:
    void OnPressed();

    Ref<Text> _title{this, "Name"};
    Ref<Text> _description{this, "Description"};
    Ref<BadgeNotification> _badge{this, "Badge"};
    Ref<Text> _progressText{this, "Progress/Value"};
    Ref<Text> _rewardsText{this, "Rewards"};
    Ref<Slider> _progressFill{this, "Progress"};
    Ref<ImageWithPreloaderView> _image{this, "Preview"};
    OptionalRef<BaseButton> _button{this, "Button"};
    Ref<Node> _rewardIcon{this, "RewardIcon"};
    Ref<Node> _lockedMark{this, "Locked"};
    OptionalRef<Node> _focusContainer{this, "Focus"};

    Handle<ICollectionItemData> _data;
    std::string _completedText;
    std::string _blockText;
    bool _isActive = false;
};

// The collections, one entry each in table order; an entry opens its details.
class CollectionsWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    CollectionsWindow();

    void Init() override;
    void UpdateLocalization() override;
    void Open(const WindowParams& params) override;
    void Close() override;

    // Shows the tutorial the entry of that collection.
    void FocusCollectionItem(int collectionId);

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    void Redraw();
    void OnItemPressed(ICollectionItemData& data);
    void OnCollectionFinished(int id);

    Inject<CollectionsSystem> _collections{this};
    Inject<LevelTables> _tables{this};
    Inject<WindowsSystem> _windows{this};
    Refs<CollectionUiItem> _items{this, "Window/List"};
    Ref<Node> _bottomContainer{this, "Window/Bottom"};
    std::string _finishCollectionText;
};

// One collection: its progress, a way to its photos, and before its first photo an offer of the whole set.
class CollectionInfoWindow final : public BaseWindow {
public:
    WINDOW(BaseWindow)

    CollectionInfoWindow();

    void Init() override;
    // Refuses without a collection.
    bool CanOpen(const WindowParams& params) override;
    void Open(const WindowParams& params) override;
    void UpdateLocalization() override;

    // The in-app that the buy button offers: of the packs that grant this collection, the dearest whose timed offer
    // runs when there are several; else the collection's own offer.
    int ChooseOfferId() const;

protected:
    void OnClosed() override;

private:
    void Redraw();
    void OnCollectionFinished(int id);
    void OnPressedBuy();
    void OnPressedGallery();

    Inject<CollectionsSystem> _collections{this};
    Inject<WindowsSystem> _windows{this};
    Inject<IInAppSystem> _inApps{this};
    Inject<ITemporaryOffersSystem> _temporaryOffers{this};
    Ref<CollectionUiItem> _details{this, "Window/Details"};
    OptionalRef<BaseButton> _buyButton{this, "Buy"};
    Ref<BaseButton> _galleryButton{this, "ShowGallery"};

    Handle<ICollectionItemData> _data;
    std::string _finishCollectionText;
};

} // namespace tillside
