#pragma once

#include "online/saves/save_wrapper.h"

namespace tillside {

// A live event's saves. Its systems' records are kept in the cloud only, under the event's name.
class EventSaveWrapper final : public SaveWrapper {
public:
    static constexpr const char* Key = "EVENT_MAIN_DATA";

    explicit EventSaveWrapper(std::string eventName);

    SaveWrapperType WrapperType() const override { return SaveWrapperType::EventWrapper; }

    Task<> LoadCloudSave() override;
    // The global state comes along from the main game, so the event's snapshot is never applied.
    void LoadData() override {}
    SaveData GetData() const override;

private:
    bool MayUpload() const override;
    bool WriteLocalSave() override;
    // Nothing is taken from it, so a damaged one must not keep the player out; the next save replaces it.
    void ReadLocalSnapshot() override {}
    void DeleteLocalSave() override;
    std::optional<PackedSaveData> GetLocalSave() override { return std::nullopt; }
    Task<std::optional<PackedSaveData>> DownloadSave() override;
    void Upload(std::string json) override;

    std::string _eventName;
};

} // namespace tillside
