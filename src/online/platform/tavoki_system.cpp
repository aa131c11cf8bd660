/*
 * Runs two coroutine flows over one portal client: login and payment. Login first gets a portal
 * token, then asks for the game handshake, and fills _authResult from both replies; it ends by
 * raising ProfileInitiateFinished or by having the server system offer a retry. A payment creates
 * an order, may ask the player to confirm it, then puts it, and reports the outcome as one bool.
 * OnInjected has to run before either flow, as it builds the client they share.
 */
#include "online/platform/tavoki_system.h"

#include "core/balance/rows/store_rows.h"
#include "core/settings/project_settings.h"
#include "core/text/pretty_print.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/data/json.h"
#include "engine/engine.h"
#include "engine/net/network.h"
#include "engine/platform/shell.h"
#include "online/platform/portal_client.h"
#include "online/ports/system_windows.h"
#include "online/server/login_replies.h"
#include "online/server/server_system.h"
#include "ui/windows/windows_system.h"

namespace tillside {
namespace {

constexpr bool IsSuccess(int status) {
    return status >= 200 && status <= 299;
}

PortalOrder MakeOrder(const InAppsConfig& offer) {
    // The localized texts hold a "%" where the quantity belongs: with an Amount of 50, "% gems"
    // becomes "50 gems".
    const auto describe = [&](std::string_view key) {
        return ReplaceAll(PrettyPrint::ToLocalized(key), "%", fmt::format("{}", offer.Amount));
    };
    return {offer.ItemIdStr(), describe(offer.ItemName), offer.Price, offer.ImageUrl, describe(offer.Description)};
}

} // namespace

TavokiSystem::TavokiSystem() = default;
// Defined here because the header only forward-declares PortalClient, and unique_ptr needs the
// complete type to destroy it.
TavokiSystem::~TavokiSystem() = default;

void TavokiSystem::OnInjected() {
    _portal = std::make_unique<PortalClient>(*_network, _settings->GetApiAddress());
}

void TavokiSystem::Init() {
    // Each attempt starts clean, so a ban or an access token from an earlier one can't show up in
    // the new result.
    _authResult = {};
    LogIn();
}

void TavokiSystem::LogOut() {
    _portal->SetToken({});
    _authResult = {};
    Engine::Current().Quit();
}

void TavokiSystem::ChangeNickname(std::string nickname) {
    LogInfo("Nickname: {}", nickname);
    _authResult.PlayerTavokiId = std::move(nickname);
}

Task<> TavokiSystem::LogIn() {
    // Stays false after a failed login, an unusable handshake or a thrown Error, so all three lead
    // to the retry offer.
    bool answered = false;
    try {
        if (co_await LogInToPortal())
            answered = ReadHandshake(co_await _portal->GameHandshake());
    } catch (const Error& error) {
        LogError("Failed to get player profile: [{}]", error.what());
    }

    // A refused player counts as answered too. Listeners have to look at IsAuthComplete and
    // IsBaned, not take the event for success.
    if (answered)
        ProfileInitiateFinished();
    else
        _server->StopAndOfferRetry();
}

Task<bool> TavokiSystem::LogInToPortal() {
    const HttpResponse response = co_await _portal->Login(_settings->PortalAccount);
    // A failed status and a reply without a token both leave user.token empty, so one check covers
    // them.
    const PortalUser user = IsSuccess(response.Status) ? FromJson<PortalUser>(response.Body) : PortalUser();
    if (user.token.empty()) {
        // The retry window's button is what logs in again.
        LogWarning("CallLoginAgain: {}", response.GetErrorText());
        if (response.Status == HttpStatus::Unauthorized)
            _shell->OpenLink(_portal->GetLoginPage());
        co_return false;
    }

    LogInfo("LoginSuccess");
    // Has to happen before GameHandshake, whose request takes its Authorization header from this
    // token.
    _portal->SetToken(user.token);
    _authResult.PlayerTavokiId = user.nickname;
    _authResult.PlatformTavokiId = std::to_string(user.user_id);
    co_return true;
}

bool TavokiSystem::ReadHandshake(const HttpResponse& response) {
    if (!IsSuccess(response.Status)) {
        LogError("Failed to get player profile: {} {}", response.GetErrorText(), WithoutToken(response.Body));
        return false;
    }

    // Two statuses are nested here: the outer one is the portal's own, and code is the game
    // server's. An outer 200 with a code of 403 is a refusal, which still counts as an answer.
    const auto handshake = FromJson<PortalHandshake>(response.Body);
    if (IsSuccess(handshake.code))
        return ReadAcceptance(handshake.message);
    ReadRefusal(handshake.message);
    return true;
}

bool TavokiSystem::ReadAcceptance(const std::string& message) {
    // The message is a JSON document carried as a string inside the handshake's JSON, hence a
    // second parse. Fields are stored even when some are missing, but the false result then makes
    // LogIn offer a retry.
    const auto acceptance = FromJson<LoginAcceptance>(message);
    _authResult.AccessToken = acceptance.access_token;
    _authResult.UserNumericId = acceptance.user_numeric_id;
    _authResult.IsAuthComplete = acceptance.IsComplete();
    if (_authResult.IsAuthComplete)
        LogInfo("Logged in as {}", _authResult.PlayerTavokiId);
    else
        LogError("Failed to get player profile, some data is null: {}", WithoutToken(message));
    return _authResult.IsAuthComplete;
}

void TavokiSystem::ReadRefusal(const std::string& message) {
    // Only a refusal that yields a user id marks the player as banned. Otherwise both flags stay
    // false, and the login still finishes.
    if (std::optional<std::string> id = ParseFromErrorUserNumericId(ReplaceAll(message, "Failed handshake: ", ""))) {
        _authResult.IsBaned = true;
        _authResult.UserNumericId = std::move(*id);
    }
    LogError("Failed to get player profile: {}", WithoutToken(message));
}

void TavokiSystem::PostPayment(const InAppsConfig& offer, Callback<bool> callBack) {
    if (_settings->Server)
        PayAndReport(offer, std::move(callBack));
    else
        callBack(false);
}

Task<> TavokiSystem::PayAndReport(InAppsConfig offer, Callback<bool> callBack) {
    bool paid = false;
    // Any std::exception becomes an unpaid result. The callback runs outside the try, so it is
    // reached after a failure too, and an exception of its own isn't taken for a failed payment.
    try {
        paid = co_await Pay(std::move(offer));
    } catch (const std::exception& failure) {
        LogWarning("PostPayment Failure: {}", failure.what());
    }
    callBack(paid);
}

Task<bool> TavokiSystem::Pay(InAppsConfig offer) {
    LogInfo("PostPayment Start");
    const HttpResponse created = co_await _portal->CreatePayment(MakeOrder(offer));
    if (!IsSuccess(created.Status))
        throw Error("Http Status Code: {}, Http Status Message: {}", created.Status, created.Body);

    const auto payment = FromJson<PortalPayment>(created.Body);
    LogInfo("PostPayment Success {} {}", payment.payment_id, payment.name);
    LogInfo("PostPayment is PUT: {}", payment.next_step);
    // Only "put" asks the player first; any other step goes on to PutPayment directly. A declined
    // order returns before PutPayment is sent.
    if (payment.next_step == "put" && !co_await AskToConfirm(offer))
        co_return false;

    const bool paid = IsSuccess((co_await _portal->PutPayment(payment.payment_id)).Status);
    LogInfo("{}", paid ? "OpenPaymentSuccess" : "OpenPaymentFailure");
    co_return paid;
}

Task<bool> TavokiSystem::AskToConfirm(InAppsConfig offer) {
    const TaskSource<bool> answer;
    const Callback<bool> onAnswer{this, [answer](bool confirmed) { answer.Complete(confirmed); }};
    // If no window opens, nobody will ever answer, and the await below would never end.
    if (!_windows->OpenWindow<ConfirmPurchaseWindow>({std::move(offer), onAnswer}))
        answer.Complete(false);

    const bool confirmed = co_await answer.GetTask();
    LogInfo("{}", confirmed ? "<color=green> Payment confirmed!" : "<color=red> Payment NOT confirmed");
    co_return confirmed;
}

} // namespace tillside
