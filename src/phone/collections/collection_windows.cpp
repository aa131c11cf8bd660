/*
 * Draws the collections as a list and a single collection as a details page, both with the same
 * entry view. InitItem binds an entry to its data, which then redraws it on every OnDataUpdate
 * until Clear. Whether a collection is active comes from the system and is only copied into the
 * entry, so both windows also listen for OnCollectionFinished and bind again to refresh it.
 * Pressing an entry opens the details with its data as the parameter, and from there the player
 * reaches the gallery or an offer.
 */
#include "phone/collections/collection_windows.h"

#include "core/balance/balance_config.h"
#include "core/balance/game_balance_configs.h"
#include "core/text/pretty_print.h"
#include "engine/canvas/slider.h"
#include "phone/collections/collections_system.h"
#include "phone/ports/gallery_windows.h"
#include "screens/widgets/image_with_preloader_view.h"
#include "screens/widgets/pop.h"
#include "store/ports/store_windows.h"
#include "store/ports/temporary_offers_system.h"
#include "store/purchases/in_app.h"
#include "store/purchases/in_app_system.h"
#include "ui/views/labels.h"
#include "ui/windows/windows_system.h"

#include <algorithm>

namespace tillside {

REGISTER_COMPONENT(CollectionUiItem);
REGISTER_COMPONENT(CollectionsWindow);
REGISTER_COMPONENT(CollectionInfoWindow);

namespace {

constexpr PopStyle FocusPop{.Scale = 1.08f, .Seconds = 0.5f};

// What stands in place of the description of a collection that waits for an earlier one of its chain.
std::string BlockText(const CollectionsSystem& collections, int id, std::string_view finishText) {
    if (collections.IsCollectionActive(id))
        return {};
    const ICollectionItemData* previous = collections.GetPreviousCollectionToFinishNeed(id);
    // With "Finish" and a previous collection titled "Beach" this gives "Finish Beach"; with no
    // previous one, only the finish text and the space remain.
    return fmt::format("{} {}", finishText,
                       previous ? PrettyPrint::ToLocalized(previous->GetConfig().TitleToken) : std::string());
}

} // namespace

void CollectionUiItem::Init() {
    if (_button)
        _button->SetCallback({this, &CollectionUiItem::OnPressed});
}

void CollectionUiItem::UpdateLocalization() {
    _completedText = PrettyPrint::ToLocalized("COLLECTION_TASK_COMPLETED");
    UpdateTexts();
}

void CollectionUiItem::InitItem(ICollectionItemData* data, bool isCollectionActive, std::string blockText) {
    if (!data) {
        GetNode().SetActive(false);
        return;
    }
    _isActive = isCollectionActive;
    _blockText = std::move(blockText);
    // Stops a repeated call, which each window redraw makes, from subscribing a second time. It
    // also means an entry must be cleared before it can show another collection.
    if (_data)
        return;
    GetNode().SetActive(true);
    _data = data;
    data->OnDataUpdate.Add(this, &CollectionUiItem::Redraw);
}

void CollectionUiItem::Redraw() {
    if (!_data)
        return;
    const ICollectionItemData& data = *_data;
    const bool finished = data.IsFinished();
    const int notSeen = data.GetNotSeenRewardsCount();
    _badge->Redraw(notSeen);
    // New photos count as unlocked too: 3 seen and 2 new out of 8 read "5 / 8".
    _rewardsText->SetText(fmt::format("{} / {}", data.GetSeenRewardsCount() + notSeen, data.GetTotalRewardsCount()));
    _progressFill->SetValue(data.GetProgressValue());
    // An unfinished collection shows either the reward icon or the lock, depending on whether it
    // is active; a finished one shows neither.
    _rewardIcon->SetActive(_isActive && !finished);
    _lockedMark->SetActive(!_isActive && !finished);
    _image->SetSprite(data.GetConfig().PreviewEndpointUrl);
    UpdateTexts();
}

void CollectionUiItem::UpdateTexts() {
    if (!_data)
        return;
    const ICollectionItemData& data = *_data;
    const CollectionConfig& config = data.GetConfig();
    const bool finished = data.IsFinished();
    _title->SetText(PrettyPrint::ToLocalized(config.TitleToken));
    // A finished collection keeps its description even while inactive, as one that was bought
    // ahead of its chain can be.
    _description->SetText(_isActive || finished ? PrettyPrint::ToLocalized(config.DescriptionToken) : _blockText);
    if (!_isActive)
        _progressText->SetText("");
    else if (finished)
        _progressText->SetText(_completedText);
    else
        _progressText->SetText(fmt::format("{}/{}", PrettyPrint::ToDecimalString(data.GetCurrentCount()),
                                           PrettyPrint::ToDecimalString(data.GetTargetCount())));
}

void CollectionUiItem::Clear() {
    // Must come before the handle is emptied, as the subscription is reached through it.
    if (_data)
        _data->OnDataUpdate.RemoveAll(this);
    _data = {};
    if (_focusContainer)
        _focusContainer->SetActive(false);
    _image->Clear();
}

void CollectionUiItem::PlayFocusEffect() {
    if (_focusContainer)
        _focusContainer->SetActive(true);
    Pop(GetNode(), FocusPop);
}

void CollectionUiItem::OnPressed() {
    if (_data)
        OnItemPressed(*_data);
}

CollectionsWindow::CollectionsWindow() = default;

void CollectionsWindow::Init() {
    for (const Handle<CollectionUiItem>& item : _items) {
        item->Init();
        item->OnItemPressed.Add(this, &CollectionsWindow::OnItemPressed);
    }
    BaseWindow::Init();
}

void CollectionsWindow::UpdateLocalization() {
    // Kept for BlockText, so this has to run before a redraw for blocked entries to name what to
    // finish.
    _finishCollectionText = PrettyPrint::ToLocalized("FINISH_COLLECTION");
    for (const Handle<CollectionUiItem>& item : _items)
        item->UpdateLocalization();
    BaseWindow::UpdateLocalization();
}

void CollectionsWindow::Open(const WindowParams& params) {
    Redraw();
    // Hidden until OnOpened and again from Close on, so the bottom doesn't show during the opening
    // or closing.
    _bottomContainer->SetActive(false);
    _collections->OnCollectionFinished.Add(this, &CollectionsWindow::OnCollectionFinished);
    BaseWindow::Open(params);
}

void CollectionsWindow::OnOpened() {
    BaseWindow::OnOpened();
    _bottomContainer->SetActive(true);
}

// Entry i shows row i of the table; a table longer than the list shows only its first rows.
void CollectionsWindow::Redraw() {
    const std::vector<CollectionConfig>& rows = _collections->GetConfigs();
    for (std::size_t index = 0; index < _items.size(); ++index) {
        CollectionUiItem& item = *_items[index];
        // With 12 entries and 9 rows, entries 9 to 11 are hidden.
        if (index >= rows.size()) {
            item.GetNode().SetActive(false);
            continue;
        }
        const int id = rows[index].ID;
        // On later redraws the data stays bound, and only the active flag and the block text are
        // renewed.
        item.InitItem(_collections->GetCollectionItemData(id), _collections->IsCollectionActive(id),
                      BlockText(*_collections, id, _finishCollectionText));
        item.Redraw();
    }
}

// The id is ignored because finishing one collection can unblock another, so the whole list is
// drawn again.
void CollectionsWindow::OnCollectionFinished(int /*id*/) {
    Redraw();
}

void CollectionsWindow::OnItemPressed(ICollectionItemData& data) {
    // The handle is the parameter that CollectionInfoWindow::CanOpen looks for.
    _windows->OpenWindow<CollectionInfoWindow>(Handle<ICollectionItemData>(&data));
}

void CollectionsWindow::FocusCollectionItem(int collectionId) {
    for (const Handle<CollectionUiItem>& item : _items) {
        // Unbound entries have no data and are passed over; an id that isn't in the list does
        // nothing.
        if (item->GetData() && item->GetData()->GetConfig().ID == collectionId) {
            item->PlayFocusEffect();
            return;
        }
    }
}

void CollectionsWindow::Close() {
    _bottomContainer->SetActive(false);
    _windows->CloseWindow<CollectionInfoWindow>();
    _windows->CloseWindow<CollectionGalleryWindow>();
    // Has to happen before OnClosed clears the entries: a redraw after that would bind them and
    // show them again.
    _collections->OnCollectionFinished.Remove(this, &CollectionsWindow::OnCollectionFinished);
    BaseWindow::Close();
}

void CollectionsWindow::OnClosed() {
    for (const Handle<CollectionUiItem>& item : _items) {
        // InitItem shows the node again only when it binds, so hiding an entry here goes together
        // with clearing it.
        item->GetNode().SetActive(false);
        item->Clear();
    }
    BaseWindow::OnClosed();
}

CollectionInfoWindow::CollectionInfoWindow() = default;

void CollectionInfoWindow::Init() {
    _details->Init();
    if (_buyButton)
        _buyButton->SetCallback({this, &CollectionInfoWindow::OnPressedBuy});
    _galleryButton->SetCallback({this, &CollectionInfoWindow::OnPressedGallery});
    BaseWindow::Init();
}

bool CollectionInfoWindow::CanOpen(const WindowParams& params) {
    const Handle<ICollectionItemData>* data = params.Find<CollectionInfoWindow>();
    // Covers both a missing parameter and an empty handle.
    if (!data || !*data)
        return false;
    // Stored here because Open reads _data without checking it, so Open must follow a CanOpen that
    // accepted.
    _data = *data;
    return BaseWindow::CanOpen(params);
}

void CollectionInfoWindow::UpdateLocalization() {
    _details->UpdateLocalization();
    _finishCollectionText = PrettyPrint::ToLocalized("FINISH_COLLECTION");
    if (_buyButton)
        _buyButton->SetText(Dimmed(PrettyPrint::ToLocalized("BUY_COLLECTION")));
    _galleryButton->SetText(Dimmed(PrettyPrint::ToLocalized("SHOW_COLLECTION")));
    BaseWindow::UpdateLocalization();
}

void CollectionInfoWindow::Open(const WindowParams& params) {
    // The details would otherwise keep their earlier binding and go on showing the previous
    // collection.
    _details->Clear();
    Redraw();
    // The details already redraw themselves on this event; the window listens as well because the
    // buy button depends on the photo counts.
    _data->OnDataUpdate.Add(this, &CollectionInfoWindow::Redraw);
    _collections->OnCollectionFinished.Add(this, &CollectionInfoWindow::OnCollectionFinished);
    BaseWindow::Open(params);
}

void CollectionInfoWindow::Redraw() {
    if (!_data)
        return;
    const int id = _data->GetConfig().ID;
    _details->InitItem(_data.Get(), _collections->IsCollectionActive(id),
                       BlockText(*_collections, id, _finishCollectionText));
    _details->Redraw();
    if (_buyButton) {
        // A single unlocked photo, even one not yet viewed, takes the offer away, and so does an
        // OfferId of 0.
        const bool noPhotoYet = _data->GetSeenRewardsCount() + _data->GetNotSeenRewardsCount() <= 0;
        _buyButton->GetNode().SetActive(noPhotoYet && _data->GetConfig().OfferId > 0);
    }
}

void CollectionInfoWindow::OnCollectionFinished(int /*id*/) {
    Redraw();
}

int CollectionInfoWindow::ChooseOfferId() const {
    const int id = _data ? _data->GetConfig().ID : 0;
    std::vector<const InApp*> candidates;
    for (const InApp* inApp : _inApps->GetInApps()) {
        const auto& rewards = inApp->GetConfig().Rewards;
        if (std::ranges::any_of(rewards, [&](const Reward& reward) {
                return reward.Type == GameParamType::Collection && reward.Id == id;
            }))
            candidates.push_back(inApp);
    }
    // Dearest first; the stable sort leaves packs of equal price in the order the system lists
    // them.
    std::ranges::stable_sort(candidates, std::greater{}, [](const InApp* inApp) { return inApp->GetConfig().Price; });
    // With prices 5, 20 and 10 the order is 20, 10, 5, and if only the last two have a running
    // offer, the one at 10 is chosen. A lone pack isn't checked at all: the collection's own
    // OfferId is returned, as it is when no offer runs.
    if (candidates.size() > 1) {
        for (const InApp* inApp : candidates) {
            if (_temporaryOffers->IsOfferActive(inApp->GetId()))
                return inApp->GetId();
        }
    }
    return _data ? _data->GetConfig().OfferId : 0;
}

void CollectionInfoWindow::OnPressedBuy() {
    _windows->OpenWindow<OverStuckOfferPackWindow>({.InAppId = ChooseOfferId()});
}

void CollectionInfoWindow::OnPressedGallery() {
    if (!_data)
        return;
    // The gallery is opened while the new photos still count as not seen; they are marked as
    // viewed only afterwards.
    _windows->OpenWindow<CollectionGalleryWindow>({.Collection = _data->GetConfig()});
    _collections->SetCollectionItemsViewed(_data->GetConfig().ID);
    // Brings the badge up to date without relying on the call above to raise OnDataUpdate.
    Redraw();
}

void CollectionInfoWindow::OnClosed() {
    // Both this and the details' own subscription end before the handle is dropped. Until then the
    // page still follows its data while it closes.
    if (_data)
        _data->OnDataUpdate.RemoveAll(this);
    _details->Clear();
    _data = {};
    _collections->OnCollectionFinished.Remove(this, &CollectionInfoWindow::OnCollectionFinished);
    BaseWindow::OnClosed();
}

} // namespace tillside
