/*
 * Moves a collection's counter and tells its listeners.
 */
#include "phone/collections/collection_data.h"

namespace tillside {

void CollectionData::OnCollectionAction(GameEvents gameEvent) {
    if (gameEvent != _config->Action || IsCompleted())
        return;
    _currentCount += 1;
    // Raised first, so counts its listeners change are in place when OnDataUpdate follows.
    OnProgressUpdate(*this);
    OnDataUpdate();
}

void CollectionData::SetCounts(double current, double target) {
    _currentCount = current;
    _targetCount = target;
    OnDataUpdate();
}

void CollectionData::MarkFinished() {
    _isFinished = true;
    _currentCount = _targetCount;
}

void CollectionData::SetProgress(double current, double target) {
    // Depends on SetRewardCounts having run: with 3 seen, 1 new and 4 in total, SetProgress(2, 10)
    // stores 10 of 10.
    _isFinished = HasAllRewards();
    SetCounts(_isFinished ? target : current, target);
}

} // namespace tillside
