/*
 * Provides the fixture for tests of the online transports. The constructor points the settings at
 * the listener and binds the shared objects, SetUp builds the container, and the tests then wait
 * through RunUntil or Await.
 */
#pragma once

#include "core/settings/project_settings.h"
#include "engine/base/app_state.h"
#include "engine/base/log.h"
#include "engine/container/container.h"
#include "engine/net/system_network.h"
#include "engine/platform/clock.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "online/downloads/download_helper.h"
#include "online/rest/server_api.h"
#include "standin/loopback_server.h"
#include "standin/stand_in.h"
#include "support/engine/poll_until.h"

#include <gmock/gmock.h>

namespace tillside {

// The transports of the game, without the game, talking to a stand-in over real sockets.
class Wire : public testing::Test {
protected:
    Wire() {
        settings.UseServer(listener.GetAddress());
        scope.BindInstance(settings);
        scope.BindInstance(data);
        scope.BindInstance<INetwork>(network);
    }
    void SetUp() override { scope.Build(); }

    void RunUntil(auto condition) {
        // The network moves only when it is polled, so a request makes no progress outside such a
        // wait.
        PollUntil([this] { network.Poll(); }, condition);
    }
    template <class T>
    T Await(Task<T> task) {
        RunUntil([&] { return task.IsDone(); });
        // An exception that ended the task comes out here, where a test can expect it.
        return task.GetResult();
    }

    // What the server saw, as "GET /path?query".
    std::vector<std::string> Seen() const {
        std::vector<std::string> lines;
        for (const HttpRequest& request : server.GetRequests())
            lines.push_back(fmt::format("{} {}", ToString(request.Method), request.Url));
        return lines;
    }

    // Members are built from top to bottom and destroyed in reverse. The server uses the clock and
    // the folder, the listener uses the server, and the last two references come from scope, so
    // this order has to stay.
    AppStates states;
    LogCapture log{[](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::Error) << line; }};
    TemporaryFolder storage;
    TemporaryFolder home;
    DataFolder data{home.GetPath()};
    VirtualClock clock;
    StandIn server{clock, {.StorageRoot = storage.GetPath(), .RecordRequests = true}};
    LoopbackServer listener{server};
    Network network;
    ProjectSettings settings;
    Container scope;
    DownloadHelper& downloads = scope.Bind<DownloadHelper>();
    ServerApi& api = scope.Bind<ServerApi>();
};

} // namespace tillside
