/*
 * Stamps an event's dates in memory instead of writing its records to the device, and leaves
 * storage to the upload and download calls on the server system. On load, a downloaded save is
 * adopted, a missing one leads to DeleteSave, and an unreadable one halts the game. An empty event
 * name means that nothing is requested and nothing deleted.
 */
#include "online/saves/event_save_wrapper.h"

#include "core/lifecycle/saves.h"
#include "core/state/game_flags.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "online/server/halt.h"
#include "online/server/server_system.h"
#include "online/time/main_time_system.h"

namespace tillside {
namespace {

constexpr double ServerSaveInterval = 30;

} // namespace

EventSaveWrapper::EventSaveWrapper(std::string eventName)
    : SaveWrapper({.Seconds = ServerSaveInterval}), _eventName(std::move(eventName)) {}

Task<> EventSaveWrapper::LoadCloudSave() {
    if (!MaySave())
        co_return;
    if (const std::optional<PackedSaveData> save = co_await DownloadSave())
        Adopt(*save);
    else if (!_eventName.empty())
        DeleteSave();
}

SaveData EventSaveWrapper::GetData() const {
    return Saves::Write<EventSnapshot>(Key, _snapshot);
}

// A finished event uploads nothing more, even while the base class would allow it.
bool EventSaveWrapper::MayUpload() const {
    return SaveWrapper::MayUpload() && IsSaveActive() && !_flags->Has(GameFlag::GameEventFinished);
}

// Only the first save sets the creation date, recognised by its default value; later ones move the
// modify date alone.
bool EventSaveWrapper::WriteLocalSave() {
    _packedData.ModifyDate = MainTimeSystem::TimeNow();
    if (_packedData.CreateDate == DateTime())
        _packedData.CreateDate = _packedData.ModifyDate;
    return true;
}

void EventSaveWrapper::DeleteLocalSave() {
    _preferences->DeleteKey(Key);
    FlushStore();
}

// An empty reply is read as "no save yet" and returns nothing, so the caller starts the event
// afresh. Only a reply that throws reaches the halt.
Task<std::optional<PackedSaveData>> EventSaveWrapper::DownloadSave() {
    if (_eventName.empty()) {
        LogInfo("Save for event [{}] not found", _eventName);
        co_return std::nullopt;
    }

    const std::string reply = co_await _server->RequestCloudEventSaveJson(_eventName);
    try {
        co_return ReadEventSaveReply(reply);
    } catch (const Error& error) {
        LogWarning("Load from cloud save failed! {}", error.what());
    }
    // A fresh start would be uploaded over the event's only copy.
    _server->StopAndOfferRetry();
    co_await Halt();
    co_return std::nullopt;
}

void EventSaveWrapper::Upload(std::string json) {
    _server->LoadEventSaveJsonToCloud(std::move(json), _eventName);
}

} // namespace tillside
