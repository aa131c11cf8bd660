#pragma once

#include "online/saves/save_wrapper.h"

namespace tillside {

// The main game's saves: every system's record is kept on the device, and all of them together in the cloud.
class MainSaveWrapper final : public SaveWrapper {
public:
    static constexpr const char* Key = "MAIN_DATA";
    // The server's id of the account that was logged in at the last local save; none when that was offline.
    static constexpr const char* AccountKey = "MAIN_ACCOUNT";

    MainSaveWrapper();

    SaveWrapperType WrapperType() const override { return SaveWrapperType::MainWrapper; }

    Task<> LoadCloudSave() override;
    void LoadData() override;
    std::string GetSaveDataByKey(std::string_view key) const override;
    SaveData GetData() const override;

private:
    bool WriteLocalSave() override;
    void ReadLocalSnapshot() override;
    void DeleteLocalSave() override;
    std::optional<PackedSaveData> GetLocalSave() override;
    Task<std::optional<PackedSaveData>> DownloadSave() override;
    void Upload(std::string json) override;

    void StampDates();
    std::optional<DateTime> ReadDate(std::string_view key) const;
};

} // namespace tillside
