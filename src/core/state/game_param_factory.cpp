/*
 * Hands out pooled params from two lists of pointers, one global and one for the level, each
 * searched by owner and type. Lookups try the global list first, while creation looks only in the
 * list that its options name. Load and GetData deal with the level's params, and Restore serves
 * both them and the global snapshot.
 */
#include "core/state/game_param_factory.h"

#include "core/lifecycle/saves.h"
#include "engine/container/pool.h"

namespace tillside {

namespace {

constexpr std::string_view SaveKey = "GAME_PARAMS";

struct GameParamsSaveData {
    std::vector<GameParamsData> Items;

    RECORD(Items)
};

GameParam* Find(const std::vector<GameParam*>& params, GameParamOwnerType owner, GameParamType type) {
    for (GameParam* param : params) {
        if (param->GetOwner() == owner && param->GetType() == type)
            return param;
    }
    return nullptr;
}

} // namespace

GameParamFactory::GameParamFactory() = default;

GameParam& GameParamFactory::CreateParam(GameParamOwnerType owner, GameParamType type, double value,
                                         ParamOptions options) {
    Params& params = options.Global ? _globalParams : _levelParams;
    GameParam* param = Find(params, owner, type);
    // The given value is ignored here: asking for 10 when the param stands at 5 returns it still
    // at 5.
    if (param && !options.Redraw)
        return *param;
    if (!param)
        param = params.emplace_back(&_pool->Spawn());
    // Reached by a new param and by a redrawn one. Init overwrites the whole record, so nothing is
    // left from an earlier use.
    param->Init({owner, type, value});
    return *param;
}

GameParam* GameParamFactory::GetParam(GameParamOwnerType owner, GameParamType type, bool isLocal) const {
    GameParam* global = isLocal ? nullptr : Find(_globalParams, owner, type);
    return global ? global : Find(_levelParams, owner, type);
}

double GameParamFactory::GetParamValue(GameParamOwnerType owner, GameParamType type, bool isLocal) const {
    const GameParam* param = GetParam(owner, type, isLocal);
    return param ? param->GetValue() : 0;
}

void GameParamFactory::UpdateParamValue(GameParamOwnerType owner, GameParamType type, float value) {
    if (GameParam* param = GetParam(owner, type))
        param->SetValue(value);
}

void GameParamFactory::Remove(GameParamOwnerType owner, GameParamType type) {
    if (GameParam* param = GetParam(owner, type))
        RemoveParam(*param);
}

void GameParamFactory::RemoveParam(GameParam& param) {
    // Back to 0 and without listeners before the pool takes it, so that no old listener hears its
    // next user.
    param.Init({param.GetOwner(), param.GetType()});
    // The caller need not know the scope: the address is erased from whichever list holds it.
    std::erase(_globalParams, &param);
    std::erase(_levelParams, &param);
    _pool->Despawn(param);
}

bool GameParamFactory::Load(bool clearData) {
    if (const auto saved = Saves::Read<GameParamsSaveData>(SaveKey); saved && !clearData)
        Restore(saved->Items, {});
    return true;
}

SaveData GameParamFactory::GetData() {
    return Saves::Write(SaveKey, GameParamsSaveData{DataOf(_levelParams)});
}

void GameParamFactory::ResetGameLogic() {
    for (GameParam* param : _globalParams)
        param->UpdatedEvent.Clear();
    // RemoveParam takes the param out of the list, which is what ends this loop. Going from the
    // back leaves no later entries to move.
    while (!_levelParams.empty())
        RemoveParam(*_levelParams.back());
}

std::vector<GameParamsData> GameParamFactory::DataOf(const Params& params) {
    std::vector<GameParamsData> items;
    items.reserve(params.size());
    for (const GameParam* param : params)
        items.push_back(param->_data);
    return items;
}

void GameParamFactory::Restore(const std::vector<GameParamsData>& items, ParamOptions whenMissing) {
    // An item that matches a param in either list goes through SetValue, so its listeners are
    // told. Only an unmatched one is created, in the list that `whenMissing` names.
    for (const GameParamsData& item : items) {
        if (GameParam* param = GetParam(item.Owner, item.Type))
            param->SetValue(item.Value);
        else
            CreateParam(item.Owner, item.Type, item.Value, whenMissing);
    }
}

} // namespace tillside
