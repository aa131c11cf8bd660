/*
 * Takes the chain through the portal login, the server login, the version check and the timed
 * offers. The logins wait on events: a step subscribes, sends its request, and ends in the
 * handler. The server login has two stages, since its handler goes on to ask for the server's
 * time. If the awaited answer does not come, the step does not end and the chain waits with it.
 */
#include "app/loading/server_steps.h"

#include "core/settings/project_settings.h"
#include "engine/platform/version.h"
#include "online/platform/tavoki_system.h"
#include "online/ports/system_windows.h"
#include "online/rest/server_api.h"
#include "online/server/server_system.h"
#include "online/time/main_time_system.h"
#include "store/offers/temporary_offers_system.h"
#include "ui/windows/windows_system.h"

namespace tillside {

void ProfileInitComponent::Start() {
    if (!Use<ProjectSettings>().Server) {
        End();
        return;
    }
    auto& auth = Use<IAuthSystem>();
    // Clearing first keeps a repeated start from subscribing twice, which would end the step
    // twice. The handler is added before Init, so even an immediate answer is caught.
    auth.ProfileInitiateFinished.RemoveAll(this);
    auth.ProfileInitiateFinished.Add(this, &ProfileInitComponent::OnProfileReady);
    auth.Init();
}

void ProfileInitComponent::OnProfileReady() {
    Use<IAuthSystem>().ProfileInitiateFinished.RemoveAll(this);
    Announce();
    End();
}

void ServerAuthComponent::Start() {
    if (!Use<ProjectSettings>().Server) {
        End();
        return;
    }
    // An earlier run may have stopped at either stage, so both subscriptions are dropped.
    StopListening();
    Use<ServerSystem>().OnAuthSuccess.Add(this, &ServerAuthComponent::OnAuthSuccess);
    Use<ServerSystem>().SetAuthData(Use<TavokiSystem>().GetAuthResult());
}

// Only a time that arrives after the login counts.
void ServerAuthComponent::OnAuthSuccess() {
    // Dropping the login handler here keeps a second login success from asking for the time again.
    StopListening();
    Use<MainTimeSystem>().OnServerTimeObtained.Add(this, &ServerAuthComponent::OnServerTime);
    Use<MainTimeSystem>().SyncServerTime();
}

void ServerAuthComponent::OnServerTime() {
    StopListening();
    Announce();
    End();
}

void ServerAuthComponent::StopListening() {
    Use<ServerSystem>().OnAuthSuccess.RemoveAll(this);
    Use<MainTimeSystem>().OnServerTimeObtained.RemoveAll(this);
}

void CheckVersionComponent::Start() {
    const auto& settings = Use<ProjectSettings>();
    if (settings.Server && settings.CheckVersion)
        Check();
    else
        End();
}

// Success alone ends the step. With any other result the required update window opens and the
// chain stays where it is.
Task<> CheckVersionComponent::Check() {
    const auto reply = co_await Use<ServerApi>().SendVersionCheckRequest(ApplicationVersion(), "Android");
    if (reply.ResultType == ServerRequestResult::Success)
        End();
    else
        Use<WindowsSystem>().OpenWindow<AppUpdateRequiredWindow>();
}

void UpdateVersionComponent::Start() {
    if (!Use<ProjectSettings>().CheckVersion)
        End();
}

void InitTemporaryOffersComponent::Start() {
    // The chain waits for the offers to be set up; the later recalculation is a plain call and
    // ends at once.
    if (Use<ProjectSettings>().Server)
        EndAfter(Use<TemporaryOffersSystem>().Init());
    else
        End();
}

void RecalculateTemporaryOffersComponent::Start() {
    if (Use<ProjectSettings>().Server)
        Use<TemporaryOffersSystem>().RecalculateProgressTime();
    End();
}

} // namespace tillside
