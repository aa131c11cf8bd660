/*
 * Builds a boost for each table row, finds boosts for callers, runs the timed ones and saves those
 * in use. InitGameLogic has to run before Load, which only fills boosts that already exist. Each
 * Boost keeps a reference to its row, so the table must outlive the boosts and its rows must not
 * move.
 */
#include "economy/boosts/boost_system.h"

#include "core/balance/level_tables.h"
#include "core/balance/save_keys.h"
#include "core/lifecycle/saves.h"

namespace tillside {

namespace {

struct BoostSaveData {
    std::vector<BoostData> Items;

    RECORD(Items)
};

} // namespace

Boost* IBoostSystem::GetBoost(BoostSourceType sourceType, int sourceId) const {
    for (const auto& boost : GetBoosts()) {
        if (boost->GetConfig().BoostSourceType == sourceType && boost->GetConfig().SourceId == sourceId)
            return boost.get();
    }
    return nullptr;
}

Boost* IBoostSystem::GetBoostById(int boostId) const {
    for (const auto& boost : GetBoosts()) {
        if (boost->GetConfig().Id == boostId)
            return boost.get();
    }
    return nullptr;
}

std::vector<Boost*> IBoostSystem::GetBoostsByParam(GameParamType targetParam) const {
    std::vector<Boost*> found;
    for (const auto& boost : GetBoosts()) {
        if (boost->GetConfig().TargetParam == targetParam)
            found.push_back(boost.get());
    }
    return found;
}

void IBoostSystem::SetStack(Boost& boost, int counter) {
    // Playing first makes the boost active and raises its events; the count is then overwritten,
    // so asking for 3 on an empty stack goes from 1 to 3. A stack that already stands only changes
    // height, without PlayEvent.
    if (boost.GetCounter() <= 0)
        PlayBoost(&boost);
    boost.SetCounter(counter);
}

BoostSystem::BoostSystem() = default;

void BoostSystem::PlayBoost(Boost* boost) {
    if (!boost)
        return;
    boost->Play();
    PlayEvent(*boost);
}

void BoostSystem::Advance(float seconds) {
    for (Boost* boost : _timed) {
        if (!boost->IsActive())
            continue;
        boost->Tick(seconds);
        // Tick pauses a boost that ran out but leaves its stack, so Stop is needed to empty it.
        // Without this the next Play would build on the old stack.
        if (boost->IsFinished())
            boost->Stop();
    }
}

void BoostSystem::SetTarget(int boostId, int targetId) {
    if (Boost* boost = GetBoostById(boostId)) {
        boost->SetTargetId(targetId);
        PlayEvent(*boost);
    }
}

void BoostSystem::InitGameLogic() {
    for (const BoostConfig& row : _tables->Boosts) {
        Boost& boost = *_boosts.emplace_back(std::make_unique<Boost>(row));
        if (boost.IsTimed())
            _timed.push_back(&boost);
    }
}

bool BoostSystem::Load(bool clearData) {
    // Without a save the list is empty and the boosts stay as built. A saved id that has no row in
    // the table is skipped.
    for (const BoostData& data : Saves::Read<BoostSaveData>(_keys->Boosts).value_or(BoostSaveData{}).Items) {
        if (Boost* boost = GetBoostById(data.Id))
            boost->SetData(data, clearData);
    }
    return true;
}

SaveData BoostSystem::GetData() {
    BoostSaveData record;
    for (const auto& boost : _boosts) {
        // A boost that is neither active nor stacked is left out, so it comes back from Load as
        // its row made it.
        if (boost->IsActive() || boost->GetCounter() > 0)
            record.Items.push_back(boost->GetData());
    }
    return Saves::Write(_keys->Boosts, record);
}

void BoostSystem::ResetGameLogic() {
    for (const auto& boost : _boosts)
        boost->Reset();
}

} // namespace tillside
