/*
 * Tests the small helpers for random draws, swipes, popup placement, the device fingerprint,
 * clamping and lists. The random ones are checked by drawing many times, the others by worked
 * cases that lie at a limit or use empty input.
 */
#include "core_fixture.h"

#include "core/tools/collection_extensions.h"
#include "core/tools/device_info.h"
#include "core/tools/math_extensions.h"
#include "core/tools/nodes.h"
#include "core/tools/random.h"
#include "core/tools/swipe_listener.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

#include <cmath>
#include <set>

namespace tillside {

namespace {

class Tools : public CoreTest {};

constexpr int Draws = 4000;

TEST_F(Tools, ARandomFloatStaysBelowItsMaximum) {
    // The closest float above 1000, so 1000 is the one value in the range below the maximum. A
    // result rounded up would equal the maximum and fail.
    const float next = std::nextafter(1000.0f, 2000.0f);
    for (int draw = 0; draw < Draws; ++draw)
        ASSERT_EQ(Random::Range(1000.0f, next), 1000);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3);
    EXPECT_EQ(Random::Range(3, 3), 3);
}

TEST_F(Tools, WeightsDecideHowOftenAnItemIsDrawn) {
    const std::vector<float> weights = {1, 0, 3};
    std::vector<int> drawn(weights.size());
    for (int draw = 0; draw < Draws; ++draw)
        ++drawn.at(Random::GetRandomItemIndex(weights));
    // The weights add up to 4, so the first item should take a quarter, 1000 of 4000 draws, give
    // or take 120. A weight of zero is never drawn.
    EXPECT_NEAR(drawn[0], Draws * 0.25, Draws * 0.03);
    EXPECT_EQ(drawn[1], 0);

    std::vector<Vec2> weightless(3);
    // X serves as the weight. When all weights are zero the first item is returned, and an empty
    // list gives null or a default value.
    EXPECT_EQ(Random::GetRandomItem(weightless, &Vec2::X), &weightless[0]);
    weightless.clear();
    EXPECT_EQ(Random::GetRandomItem(weightless, &Vec2::X), nullptr);
    EXPECT_EQ(Random::RandomValue(weightless), Vec2());
}

TEST_F(Tools, AShuffleReachesEveryOrder) {
    std::set<std::string> orders;
    for (int draw = 0; draw < Draws; ++draw) {
        std::string letters = "abc";
        Random::Shuffle(letters);
        orders.insert(letters);
    }
    // The set sorts its entries and drops repeats, so the six orders of three letters appear once
    // each however often they were drawn.
    EXPECT_THAT(orders, testing::ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
}

TEST_F(Tools, ASwipeIsALongDragAlongItsMainAxis) {
    SwipeListener listener;
    std::vector<Vec2> swipes;
    listener.OnDragSwipeDirection.Add(this, [&](Vec2 direction) { swipes.push_back(direction); });
    const Vec2 start{500, 500};
    // 249 is too short. The other two are long enough, and the smaller part of the movement is
    // dropped: the second counts as right, the third as (0, -1).
    for (const Vec2 moved : {Vec2{249, 0}, Vec2{300, -100}, Vec2{100, -300}}) {
        listener.OnBeginDrag(start);
        listener.OnEndDrag(start + moved);
    }
    // No drag was begun since the last end, so this one must not count.
    listener.OnEndDrag({900, 0});
    EXPECT_THAT(swipes, testing::ElementsAre(Vec2{1, 0}, Vec2{0, -1}));
}

TEST_F(Tools, APopupIsPushedBackInsideItsParent) {
    const Element& layout = Templates::Current().FromText(
        R"(<Node size="1000 1000"><Node name="Popup" size="400 200" pivot="0.5 0"/></Node>)");
    Node& popup = *Scenes::Current().Create("Test", layout).GetRoot().FindNode("Popup");
    const Vec2 border{10, 20};
    // The popup touches the parent's edges without crossing them, so it stays, although it lies
    // within the border.
    EXPECT_EQ(GetOffsetToPos(popup, {300, -500}, border), Vec2(0, 0));
    // The left edge is at -400 - 200 = -600 and has to reach -500 + 10, which gives 110. The top
    // is at 350 + 200 = 550 and has to come down to 500 - 20, which gives -70.
    EXPECT_EQ(GetOffsetToPos(popup, {-400, 350}, border), Vec2(110, -70));
    popup.SetSize({1200, 200});
    // Too wide to fit, so both sides ask for a shift and the two are added: 80 from the left and
    // -140 from the right make -60.
    EXPECT_EQ(GetOffsetToPos(popup, {30, 0}, border), Vec2(-60, 0));
}

TEST_F(Tools, TheFingerprintHashesTheDescriptionInOrder) {
    // Platform is filled in to show that it does not change the hash.
    const DeviceInfo device({.Model = "a", .OperatingSystem = "b", .UniqueId = "c", .Platform = "not counted"});
    EXPECT_EQ(device.GetFingerprint(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(Tools, AClampTestsItsMaximumFirstSoThatCrossedBoundsGiveIt) {
    const struct {
        double Value, Min, Max, Clamped;
    } cases[] = {{5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {7, 10, 5, 5}, {3, 10, 5, 10}, {12, 10, 5, 5}};
    for (const auto& [value, min, max, clamped] : cases) {
        EXPECT_EQ(Clamp(value, min, max), clamped) << value << " in " << min << ".." << max;
        EXPECT_EQ(Clamp(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max)),
                  static_cast<float>(clamped));
    }
}

TEST_F(Tools, ZeroCountsAsPositiveAndAnEmptyListGivesDefaults) {
    EXPECT_EQ(Positiveness(-0.0f), 1);
    EXPECT_FALSE(SamePositiveness(0, -1));
    // The step goes away from zero: -2 becomes -3 and not -1.
    EXPECT_EQ(IncInRange(-2, -5, 3), -3);

    std::vector<int> list{4, 7};
    EXPECT_EQ(PopFirst(list), 4);
    EXPECT_EQ(PopFirst(list), 7);
    // The list is empty by now, so each of the three calls gives 0.
    EXPECT_EQ(PopFirst(list) + FirstValue(list) + LastValue(list), 0);
}

} // namespace

} // namespace tillside
