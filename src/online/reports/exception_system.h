#pragma once

#include "core/vocabulary/exception_type.h"
#include "engine/base/task.h"
#include "engine/container/inject.h"

#include <string>

namespace tillside {

class GameParamFactory;
class ISaveSystem;
class ServerApi;
class WindowsSystem;

// Handles every reported failure: it stops saving, tells the player, and sends the server the failure with the save.
class ExceptionSystem final : public Object {
public:
    ExceptionSystem();

private:
    void OnInjected() override;

    void OnReported(ExceptionType type, const std::string& text);
    Task<> ShowErrorWindow();
    Task<> SendReport(ExceptionType type, std::string text);
    Task<std::string> DescribeSave();

    Inject<ISaveSystem> _saves{this};
    Inject<GameParamFactory> _params{this};
    Inject<WindowsSystem> _windows{this};
    Inject<ServerApi> _api{this};
};

} // namespace tillside
