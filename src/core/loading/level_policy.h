#pragma once

namespace tillside {

// Where the rules of one kind of level differ, beyond its tables and its keys. Each level binds one; the defaults are
// the main game's.
struct LevelPolicy {
    // A tap on a room's progress bar answers, and tells the bar's listeners.
    bool TappableProgressBars = true;
    // From the main game's WorkerSelectLevelId on, new worker slots wait for the tutorial that presents them.
    bool WorkerSlotsAwaitTutorial = true;
    // A room or a profit upgrade belongs to the level only if its row names the reached location; otherwise every
    // row is the level's.
    bool RoomsOfTheLocation = true;
    bool IsRowOfTheLevel(int rowLocation, int levelId) const { return !RoomsOfTheLocation || rowLocation == levelId; }
    // The rooms' views are found and set up with the rooms, before any system looks for them.
    bool RoomViewsWithTheRooms = false;
    // A room's first build is uploaded at once.
    bool UploadOnFirstBuild = false;
    // Closing the box opening saves at once, locally and to the cloud.
    bool SaveAfterBoxOpening = false;
    // A tutorial asked for at a later step still runs from its first row.
    bool TutorialsFromTheFirstRow = false;
    // The level is a live event's own: it plays the event that its scene names, and that event's end closes it.
    bool PlaysLiveEvent = false;
};

} // namespace tillside
