/*
 * Checks when and in what order a timeline fires events, each of which appends its letter to a
 * string.
 */
#include "online/time/timeline_system.h"

#include <gtest/gtest.h>

namespace tillside {
namespace {

struct Note final : BaseTimelineEvent {
    Note(std::string& notes, char letter, float time) : Notes(notes), Letter(letter) { SetConfig(time); }
    void Invoke() override { Notes += Letter; }

    std::string& Notes;
    char Letter;
};

TEST(Timeline, EventsFireOnceInTheOrderOfTheList) {
    std::string notes;
    TimelineSystem timeline;
    timeline.Add(std::make_unique<Note>(notes, 'a', 2));
    timeline.Add(std::make_unique<Note>(notes, 'b', 1.5f));
    timeline.Add(std::make_unique<Note>(notes, 'c', 0));
    // The first tick fires c. At second 2 both a and b are due, and a goes first because it was
    // added first; the third tick adds nothing.
    for (int second = 0; second < 3; ++second)
        timeline.Tick(1);
    EXPECT_EQ(notes, "cab");
}

} // namespace
} // namespace tillside
