#pragma once

#include "core/vocabulary/language.h"
#include "engine/base/object.h"

namespace tillside {

ENUM(BuildType, Development = 0, Production = 1);

// Whose portal account a developer's build logs in with.
ENUM(EditorTavokiUserId, Base = 0, Tester1, Tester2, Tester3, Tester4, Custom = 100);

struct EditorTavokiUserData {
    EditorTavokiUserId Id{};
    std::string NickName;
    std::string TavokiId;

    RECORD(Id, NickName, TavokiId)
};

// How a phone build of one type presents itself to the portal.
struct AndroidSdkConfig {
    tillside::BuildType BuildType{};
    std::string Environment;
    std::string TitleId;
    std::string AndroidPackageName;

    RECORD(BuildType, Environment, TitleId, AndroidPackageName)
};

// What is fixed for a build: the services that are on, and where they are. Read from content/settings/project.json.
struct ProjectSettings final : Object {
    // Replaces the settings that the JSON names. Throws Error, changing nothing, if it is malformed.
    void LoadFromJson(std::string_view json);

    // The addresses for this type of build. The storage address ends in "/".
    const std::string& GetApiAddress() const;
    std::string GetStorageAddress() const;
    // Points every address at one origin, such as "http://127.0.0.1:8080".
    void UseServer(std::string_view origin);

    // Null for an id without an account.
    const EditorTavokiUserData* GetUserData(tillside::EditorTavokiUserId id) const;

    tillside::BuildType BuildType = BuildType::Production;
    int SaveVersion = 0;

    // Services.
    bool Internet = false;
    bool Server = false;
    bool CheckVersion = false;
    bool Saves = false;
    bool Analytics = false;
    bool PushNotifications = false;
    bool Tutorial = false;

    // Origins, without a "/" at the end.
    std::string ProductionApiAddress;
    std::string ProductionStorageAddress;
    std::string DevelopmentApiAddress; // serves the storage too
    std::string Host;                  // what the connection check asks
    std::string PortalAccount;         // the player whom the portal logs in

    // Where the buttons of the settings lead.
    std::string TermsLink;
    std::string PrivacyLink;
    std::string GooglePlayLink;
    std::string DiscordLink;
    std::string FeedbackEmail;

    // For developers.
    bool Cheats = false;
    bool UnlockFlags = false;      // starts with every feature open
    bool ClearServerSaves = false; // switched off again once it has been obeyed
    int MapId = 0;                 // above 0, the map to load whatever the level
    bool Merge2 = false;           // the merge board, reached from the HUD
    tillside::EditorTavokiUserId EditorTavokiUserId{};
    std::string EditorPlayerNickName;
    std::string EditorPlayerPlatformId;
    std::vector<EditorTavokiUserData> TestAccounts;

    // Carried in the file for services that this build does not have. Keys are never shipped filled in.
    bool Ads = false;
    bool AdsInEditor = false;
    bool GameServices = false;
    bool ValidatePurchases = false;
    bool UseRemoteConfig = false;
    bool DisableAllSDK = false;
    tillside::Language Language = Language::English;
    int TasksVersion = 0;
    int InternetCheckConnectionDelay = 0;
    std::vector<AndroidSdkConfig> BuildConfigs;
    std::string AppStoreLink;
    std::string AttributionKey;
    std::string AdsSdkKey;
    std::string AdsApplicationId;
    std::vector<std::string> RewardedAdUnitIds;

    RECORD(BuildType, SaveVersion, Internet, Server, CheckVersion, Saves, Analytics, PushNotifications, Tutorial,
           ProductionApiAddress, ProductionStorageAddress, DevelopmentApiAddress, Host, PortalAccount, TermsLink,
           PrivacyLink, GooglePlayLink, DiscordLink, FeedbackEmail, Cheats, UnlockFlags, ClearServerSaves, MapId,
           Merge2, EditorTavokiUserId, EditorPlayerNickName, EditorPlayerPlatformId, TestAccounts, Ads, AdsInEditor,
           GameServices, ValidatePurchases, UseRemoteConfig, DisableAllSDK, Language, TasksVersion,
           InternetCheckConnectionDelay, BuildConfigs, AppStoreLink, AttributionKey, AdsSdkKey, AdsApplicationId,
           RewardedAdUnitIds)
};

} // namespace tillside
