/*
 * Keeps a level's currencies as params and changes them in one of two ways. With the server off,
 * hard and prestige currency go through AddCurrency and SpendCurrency like the rest. With it on,
 * their changes go through Commit, which reports them and copies the answered total into the
 * param. InitGameLogic has to fill the wallet before the table's currencies can be looked up; the
 * main game's wallet asks for the server's totals in InitSceneObjects.
 */
#include "economy/currency/currency_system.h"

#include "core/balance/level_tables.h"
#include "core/balance/rows/currency_rows.h"
#include "core/settings/project_settings.h"
#include "core/state/game_flags.h"
#include "core/state/game_param_factory.h"
#include "core/tools/find.h"
#include "economy/currency/currency_reports.h"
#include "engine/base/error.h"
#include "engine/base/scope_exit.h"
#include "online/server/server_system.h"
#include "ui/buttons/base_button.h"

namespace tillside {

namespace {

// Any type other than prestige maps to hard, so another server currency would need its own case
// here.
const char* RemoteNameOf(GameParamType type) {
    return type == GameParamType::Prestige ? RemoteParams::Prestige : RemoteParams::Hard;
}

// A change of a currency that the server keeps. It holds nothing of the level that asked for it.
struct ServerChange {
    GameParamFactory& Params;
    CurrencyReports Reports;
    GameParamOwnerType Owner;
    GameParamType Type;
    double Delta;
    GetRewardPlace RewardPlace;
    SpendCurrencyPlace SpendPlace;
};

// The task belongs to the server connection and not to a wallet: the rewards of a reset or a move are asked for just
// before the level goes, and their answers must still arrive.
Task<RemoteParamRequestResult> Commit(ServerSystem& server, ServerChange change) {
    const RemoteParamRequestResult answer =
        co_await server.ChangeRemoteParamValue(RemoteNameOf(change.Type), change.Delta);
    // On failure nothing is reported and the mirror keeps its old value.
    if (!answer.Succeeded())
        co_return answer;

    // The sign picks the report: a delta of -30 is reported as 30 spent, and 0 counts as a gain.
    if (change.Delta < 0)
        change.Reports.Spent(change.Type, -change.Delta, answer.Value, change.SpendPlace);
    else
        change.Reports.Gained(change.Type, change.Delta, answer.Value, change.RewardPlace);
    // Looked up only now, not before the wait, since the param may no longer exist once the answer
    // comes.
    if (GameParam* mirror = change.Params.GetParam(change.Owner, change.Type))
        mirror->SetValue(answer.Value);
    co_return answer;
}

// Until the result goes out of scope, a press on any button only shows the waiting window.
[[nodiscard]] auto BlockButtons() {
    // The returned guard must be kept in a named variable; as a temporary it would lift the block
    // at once.
    BaseButton::ServerSyncBlock();
    return ScopeExit(&BaseButton::ServerSyncUnblock);
}

} // namespace

double ICurrencySystem::GetCurrencyValue(GameParamType type) const {
    const GameParam* currency = GetCurrency(type);
    return currency ? currency->GetValue() : 0;
}

bool ICurrencySystem::IsEnoughCurrency(GameParamType type, double needed) const {
    const GameParam* currency = GetCurrency(type);
    return currency && needed <= currency->GetValue();
}

// With the server on, NotEnough also covers a check that got no successful answer, while Refused
// means that the spend itself failed.
Task<HardPayment> ICurrencySystem::PayHard(int price, SpendCurrencyPlace place) {
    if (!co_await IsEnoughHardCurrency(price))
        co_return HardPayment::NotEnough;
    co_return co_await SpendHardCurrencyValue(price, place) ? HardPayment::Paid : HardPayment::Refused;
}

void ICurrencySystem::ResetToDefault() {
    throw Error("ResetToDefault is not implemented for this level's currencies");
}

BaseCurrencySystem::BaseCurrencySystem(GameParamOwnerType owner) : _owner(owner) {}

GameParam* BaseCurrencySystem::GetCurrency(GameParamType type) const {
    GameParam* const* found = FindBy(_currencies, &GameParam::GetType, type);
    return found ? *found : nullptr;
}

// A gain of a currency that the wallet lacks changes no balance but is still reported, with the
// amount as the total.
void BaseCurrencySystem::AddCurrency(GameParamType type, double value, GetRewardPlace place) {
    GameParam* currency = GetCurrency(type);
    if (currency)
        currency->Change(value);
    Reports().Gained(type, value, currency ? currency->GetValue() : value, place);
}

// Unlike a gain, spending an absent currency is not reported.
void BaseCurrencySystem::SpendCurrency(GameParamType type, double value, SpendCurrencyPlace place) {
    if (GameParam* currency = GetCurrency(type)) {
        currency->Change(-value);
        Reports().Spent(type, value, currency->GetValue(), place);
    }
}

Task<bool> BaseCurrencySystem::IsEnoughHardCurrency(double needed) {
    if (!IsServerOn())
        co_return IsEnoughCurrency(GameParamType::Hard, needed);
    // Held until the coroutine returns, so a failed answer lifts the block too.
    const auto block = BlockButtons();
    const RemoteParamRequestResult answer = co_await GetHardParam();
    co_return answer.Succeeded() && answer.Value >= needed;
}

Task<bool> BaseCurrencySystem::SpendHardCurrencyValue(double changeValue, SpendCurrencyPlace place) {
    // The price comes in positive and is negated here, because changes sent to the server are
    // signed.
    if (IsServerOn())
        co_return (co_await ChangeHardCurrency(-changeValue, GetRewardPlace::None, place)).Succeeded();
    SpendCurrency(GameParamType::Hard, changeValue, place);
    co_return true;
}

Task<bool> BaseCurrencySystem::AddHardCurrencyValue(double changeValue, GetRewardPlace place) {
    co_return (co_await RequestHardCurrency(changeValue, place)).Succeeded();
}

Task<RemoteParamRequestResult> BaseCurrencySystem::RequestHardCurrency(double changeValue, GetRewardPlace place) {
    if (IsServerOn())
        co_return co_await ChangeHardCurrency(changeValue, place, SpendCurrencyPlace::None);
    AddCurrency(GameParamType::Hard, changeValue, place);
    // Shaped like a server's answer, with the new local balance as its value, so that the caller
    // handles both modes alike.
    co_return {ServerRequestResult::Success, RemoteParams::Hard, GetCurrencyValue(GameParamType::Hard)};
}

Task<RemoteParamRequestResult> BaseCurrencySystem::GetHardParam() {
    return _server->GetRemoteParamValue(RemoteParams::Hard);
}

Task<RemoteParamRequestResult> BaseCurrencySystem::GetPrestigeParam() {
    return _server->GetRemoteParamValue(RemoteParams::Prestige);
}

void BaseCurrencySystem::InitGameLogic() {
    // This one exists whether or not the level's table lists it; a table row becomes global when
    // it is not marked Reset.
    AddCurrencyType(GameParamType::TavokiGold, 0, {.Global = true});
    for (const CurrencyConfig& row : _tables->Currencies)
        AddCurrencyType(row.ParamType, row.Value, {.Global = !row.Reset});
}

bool BaseCurrencySystem::IsServerOn() const {
    return _settings->Server;
}

GameParam& BaseCurrencySystem::AddCurrencyType(GameParamType type, double value, ParamOptions options) {
    // The reference is to the param itself and not to the vector's element, so it survives the
    // vector's growth.
    return *_currencies.emplace_back(&_params->CreateParam(_owner, type, value, options));
}

void BaseCurrencySystem::SetValue(GameParamType type, double value) {
    if (GameParam* currency = GetCurrency(type))
        currency->SetValue(value);
}

Task<RemoteParamRequestResult> BaseCurrencySystem::ChangeHardCurrency(double delta, GetRewardPlace rewardPlace,
                                                                      SpendCurrencyPlace spendPlace) {
    // Everything that the request needs is gathered before Commit starts, so its answer is handled
    // without this wallet.
    return Commit(*_server, {*_params, Reports(), _owner, GameParamType::Hard, delta, rewardPlace, spendPlace});
}

Task<RemoteParamRequestResult> BaseCurrencySystem::ChangePrestigeCurrency(double delta, GetRewardPlace rewardPlace,
                                                                          SpendCurrencyPlace spendPlace) {
    return Commit(*_server, {*_params, Reports(), _owner, GameParamType::Prestige, delta, rewardPlace, spendPlace});
}

CurrencyReports BaseCurrencySystem::Reports() const {
    return {*_flags, _server->ServerNumericId()};
}

CurrencySystem::CurrencySystem() : BaseCurrencySystem(GameParamOwnerType::CurrencySystem) {}

Task<bool> CurrencySystem::SpendHardCurrencyValue(double changeValue, SpendCurrencyPlace place) {
    const Task<bool> spend = BaseCurrencySystem::SpendHardCurrencyValue(changeValue, place);
    // A spend that is already finished, as with the server off, returns without touching the
    // buttons.
    if (spend.IsDone())
        co_return spend.GetResult();
    const auto block = BlockButtons();
    co_return co_await spend;
}

Task<bool> CurrencySystem::AddPrestigeCurrencyValue(double changeValue, GetRewardPlace place) {
    if (IsServerOn())
        co_return (co_await ChangePrestigeCurrency(changeValue, place, SpendCurrencyPlace::None)).Succeeded();
    AddCurrency(GameParamType::Prestige, changeValue, place);
    co_return true;
}

Task<> CurrencySystem::UpdateHardValue() {
    // InitSceneObjects and CurrencyListenerSystem both ask as a scene starts; a later caller gets
    // the pending task, and a new request goes out only once that one is done.
    if (!_hardRefresh || _hardRefresh->IsDone())
        _hardRefresh = RefreshHard();
    return *_hardRefresh;
}

Task<> CurrencySystem::UpdatePrestigeValue() {
    const RemoteParamRequestResult answer = co_await GetPrestigeParam();
    // A failed answer leaves the local value, and unlike hard currency, prestige is not uploaded
    // from here.
    if (answer.Succeeded())
        SetValue(GameParamType::Prestige, answer.Value);
}

void CurrencySystem::InitSceneObjects() {
    // Neither refresh is awaited, so the scene goes on with the local balances until the answers
    // come.
    UpdateHardValue();
    UpdatePrestigeValue();
}

Task<> CurrencySystem::RefreshHard() {
    const RemoteParamRequestResult answer = co_await GetHardParam();
    if (!answer.Succeeded())
        co_return;
    // Read after the wait, so that changes made meanwhile are included.
    const double local = GetCurrencyValue(GameParamType::Hard);
    // With the server on, a local 250 against 0 is sent as a gain of 250, and Commit sets the
    // param to the answered total. Against 40, the param simply becomes 40.
    if (local > 0 && answer.Value == 0)
        co_await AddHardCurrencyValue(local, GetRewardPlace::None);
    else
        SetValue(GameParamType::Hard, answer.Value);
}

} // namespace tillside
