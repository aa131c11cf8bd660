/*
 * Creates, finds, ticks, saves and releases pooled progresses, kept in a global list and a level
 * list. Releasing one empties its slot at once, and TickAll closes the gaps after its pass, so the
 * code that walks a list must expect nulls or take a copy from WithoutGaps. Restore serves both
 * the level's save and the global snapshot.
 */
#include "core/state/game_progress_factory.h"

#include "core/lifecycle/saves.h"
#include "engine/container/pool.h"

#include <algorithm>

namespace tillside {

namespace {

constexpr std::string_view SaveKey = "PROGRESSES";

struct GameProgressSaveData {
    std::vector<GameProgressData> Items;

    RECORD(Items)
};

GameProgress* Find(const std::vector<GameProgress*>& list, GameProgressOwnerType owner, GameParamType type, int id) {
    for (GameProgress* progress : list) {
        if (progress && progress->GetOwner() == owner && progress->GetType() == type && progress->GetOwnerId() == id)
            return progress;
    }
    return nullptr;
}

// Empties the slot instead of erasing it, since a TickAll further up the call stack may be walking
// this list by index. The result tells RemoveProgress whether the progress was still listed.
bool Unlist(std::vector<GameProgress*>& list, const GameProgress& progress) {
    const auto place = std::ranges::find(list, &progress);
    if (place == list.end())
        return false;
    *place = nullptr;
    return true;
}

// Takes the list by value, so the caller gets a copy and the gaps in the original stay for TickAll
// to close.
std::vector<GameProgress*> WithoutGaps(std::vector<GameProgress*> list) {
    std::erase(list, nullptr);
    return list;
}

void TickAll(std::vector<GameProgress*>& list, float deltaTime) {
    // By index, since listeners may add to the list.
    for (size_t index = 0; index < list.size(); ++index) {
        if (list[index])
            list[index]->Tick(deltaTime);
    }
    // Safe for the indexes only now that the pass is over.
    std::erase(list, nullptr);
}

} // namespace

GameProgressFactory::GameProgressFactory() = default;

GameProgress& GameProgressFactory::CreateProgress(GameProgressOwnerType owner, GameParamType type, double target,
                                                  ProgressOptions options) {
    Progresses& list = options.Global ? _global : _level;
    // Only the chosen list is searched, so a global and a level progress may share owner, type and
    // id.
    if (GameProgress* existing = Find(list, owner, type, options.Id))
        return options.ResetIfExist ? existing->Reset() : *existing;
    return Add(list, {.Owner = owner,
                      .OwnerId = options.Id,
                      .State = GameProgressState::Active,
                      .Type = type,
                      .Target = target,
                      .Looped = options.Looped,
                      .Updatable = options.Updatable,
                      .Save = options.Save});
}

GameProgress* GameProgressFactory::GetProgress(GameProgressOwnerType owner, GameParamType type, int id) const {
    GameProgress* global = Find(_global, owner, type, id);
    return global ? global : Find(_level, owner, type, id);
}

void GameProgressFactory::RemoveProgress(GameProgress* progress) {
    // Unlisting comes first: a RemoveEvent listener that calls this again for the same progress
    // finds it in neither list and returns, so it goes back to the pool once.
    if (!progress || !(Unlist(_global, *progress) || Unlist(_level, *progress)))
        return;
    progress->Remove();
    // Remove has dropped the listeners by now, so the events that Reset may raise reach nobody.
    progress->Reset();
    _pool->Despawn(*progress);
}

std::vector<GameProgress*> GameProgressFactory::GetGlobalProgresses() const {
    return WithoutGaps(_global);
}

std::vector<GameProgress*> GameProgressFactory::GetLevelProgresses() const {
    return WithoutGaps(_level);
}

std::vector<GameProgressData> GameProgressFactory::GetGlobalData() const {
    std::vector<GameProgressData> items;
    for (const GameProgress* progress : GetGlobalProgresses())
        items.push_back(progress->GetData());
    return items;
}

void GameProgressFactory::Tick(float deltaTime) {
    // Global ones go first. A level progress that their listeners create is already ticked in this
    // same call.
    TickAll(_global, deltaTime);
    TickAll(_level, deltaTime);
}

bool GameProgressFactory::Load(bool clearData) {
    if (const auto saved = Saves::Read<GameProgressSaveData>(SaveKey); saved && !clearData)
        Restore(saved->Items, _level);
    return true;
}

SaveData GameProgressFactory::GetData() {
    GameProgressSaveData record;
    for (const GameProgress* progress : GetLevelProgresses()) {
        // Progresses without the Save switch are left out, so they do not come back with Load.
        if (progress->GetData().Save)
            record.Items.push_back(progress->GetData());
    }
    return Saves::Write(SaveKey, record);
}

void GameProgressFactory::ResetGameLogic() {
    for (GameProgress* progress : GetGlobalProgresses())
        progress->ResetCallbacks();
    for (GameProgress* progress : GetLevelProgresses()) {
        progress->ResetCallbacks();
        // An empty record has the state None, so the progress is inactive in the pool. Unlike
        // RemoveProgress, this raises no RemoveEvent.
        progress->SetData({});
        _pool->Despawn(*progress);
    }
    _level.clear();
}

GameProgress& GameProgressFactory::Add(Progresses& list, const GameProgressData& data) {
    GameProgress& progress = _pool->Spawn();
    // Listeners and data are both replaced before the progress is listed, so nothing from an
    // earlier use shows.
    progress.ResetCallbacks();
    progress.SetData(data);
    list.push_back(&progress);
    return progress;
}

void GameProgressFactory::Restore(const std::vector<GameProgressData>& items, Progresses& whenMissing) {
    for (const GameProgressData& item : items) {
        // SetData takes over the whole item, with state, target and switches, and raises no event.
        // A completed progress thus comes back completed without announcing it again.
        if (GameProgress* progress = GetProgress(item.Owner, item.Type, item.OwnerId))
            progress->SetData(item);
        else
            Add(whenMissing, item);
    }
}

} // namespace tillside
