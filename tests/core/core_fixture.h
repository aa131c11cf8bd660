/*
 * Gives core tests a project container with settings and parameters bound, while saves, error
 * reports and log lines are led into plain members that a test can inspect. Derived fixtures bind
 * what else they need and then build the container themselves.
 */
#pragma once

#include "core/lifecycle/exception_reports.h"
#include "core/lifecycle/saves.h"
#include "core/ports/saved_texts.h"
#include "core/settings/project_settings.h"
#include "core/state/game_param_factory.h"
#include "engine/assets/assets.h"
#include "engine/base/app_state.h"
#include "engine/base/log.h"
#include "engine/container/pool.h"

#include <gmock/gmock.h>

#include <map>

namespace tillside {

// An application without an engine: a project scope, stored texts, and a record of what was logged and reported.
class CoreTest : public testing::Test, public ISavedTexts {
protected:
    CoreTest() {
        Saves::SetSource(this);
        ExceptionReports::SetHandler({this, [this](ExceptionType type, const std::string& text) {
                                          reports.push_back(EnumName(type) + ": " + text);
                                      }});
        project.BindSelf<Pool<GameParam>>(1);
    }
    ~CoreTest() override {
        // An error logged during a test fails it here, even if the test never looks at the log.
        // Expire then runs while the members that the callbacks write to still exist.
        EXPECT_THAT(errors, testing::IsEmpty());
        Expire();
    }

    std::string GetSaveDataByKey(std::string_view key) const override {
        const auto text = stored.find(key);
        // A missing key and a stored empty text look the same to the caller.
        return text == stored.end() ? "" : text->second;
    }
    void OnUnreadable(std::string_view key) override { heard.emplace_back(key); }
    void Store(const SaveData& data) { stored[data.Key] = data.JsonData; }

    // A callback that writes `name` into `heard`.
    template <class... Args>
    Callback<Args...> Note(std::string name) {
        return {this, [this, name] { heard.push_back(name); }};
    }

    static void AddShippedContent() {
        for (const std::string& root : Assets::DefaultRoots())
            Assets::Current().AddRoot(root);
    }

    std::vector<std::string> heard;
    std::vector<std::string> reports;
    std::vector<std::string> errors;
    std::map<std::string, std::string, std::less<>> stored;
    // Declared after the list it fills, so it stops before that list is destroyed. Lines below
    // error level are dropped.
    LogCapture capture{[this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    }};
    AppStates states;
    Container project;
    // Bound before any derived constructor runs, so tests can change settings ahead of Build.
    ProjectSettings& settings = project.Bind<ProjectSettings>();
    GameParamFactory& params = project.Bind<GameParamFactory>();
};

} // namespace tillside
