/*
 * Drives the running engine frame by frame and gives it input as a player's hand would. Input is
 * posted first and taken up by the step that follows, so each gesture is a chain of posts and
 * steps. All waits and gestures reach the engine through StepOnce, so a driver that overrides it
 * keeps its own clocks in time with every one of them. Nodes are looked up by path in all scenes,
 * and pictures are drawn anew before they are read.
 */
#include "support/engine/player.h"

#include "support/engine/legibility.h"

#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/pointer.h"
#include "engine/engine.h"
#include "engine/graphics/display.h"
#include "engine/scene/scene.h"
#include "engine/stage/camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace tillside {
namespace {

// Half a second is 30 frames. Rounding keeps a quotient such as 29.999 from losing a frame.
int FramesIn(float seconds) {
    return RoundToInt(seconds / Player::FrameSeconds);
}

// Every node at or below `node` whose path ends in these names, with any others between them.
void CollectMatches(Node& node, std::span<const std::string_view> names, std::vector<Node*>& matches) {
    // `names` is a copy, so a matched name is dropped only for the nodes below this one and not
    // for its siblings. "MainWindow/Timer" thus finds a Timer at any depth under MainWindow. Once
    // one name is left, the search goes on below a match, so a nested node of the same name is
    // found too.
    if (node.GetName() == names.front()) {
        if (names.size() == 1)
            matches.push_back(&node);
        else
            names = names.subspan(1);
    }
    for (const auto& child : node.GetChildren())
        CollectMatches(*child, names, matches);
}

bool IsOnScreenCanvas(const Node& node) {
    const Canvas* canvas = node.FindAbove<Canvas>();
    return canvas && canvas->GetSpace() == CanvasSpace::Screen;
}

// A label is reached through the button that it is on; what stands in the world, wherever no canvas is in the way.
bool Reaches(const Node* hit, const Node& target) {
    if (!hit) {
        const Canvas* canvas = target.FindAbove<Canvas>();
        return !canvas || canvas->GetSpace() == CanvasSpace::World;
    }
    // The hit may be the target, something inside it, or something around it. The last doesn't
    // count for a target that handles the pointer itself, because then the touch would go to
    // another handler than the one meant.
    return hit == &target || hit->IsUnder(target) || (target.IsUnder(*hit) && !target.Get<IPointerHandler>());
}

} // namespace

std::string BesideTestProgram(std::string_view name) {
    // The link names the running program, so the path doesn't depend on the working directory.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

void Player::StepOnce() {
    Engine::Current().Step(FrameSeconds);
}

void Player::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame)
        StepOnce();
}

void Player::RunFor(float seconds) {
    Step(FramesIn(seconds));
}

bool Player::RunUntil(const std::function<bool()>& condition, float mostSeconds) {
    // The condition is checked before the first frame and again after the last, so one that
    // already holds costs no time, and a limit of 0 still checks it once.
    for (int framesLeft = FramesIn(mostSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0)
            return false;
        Step();
    }
    return true;
}

Node& Player::FindNode(std::string_view path) {
    Node* node = TryFind(path);
    if (!node)
        throw Error("There is no node \"{}\"", path);
    return *node;
}

Node* Player::TryFind(std::string_view path) {
    std::vector<Node*> matches;
    for (const auto& scene : Scenes::Current().GetAll())
        CollectMatches(scene->GetRoot(), Split(path, '/'), matches);
    if (matches.empty())
        return nullptr;
    // When every match is inactive the first of them is returned, so a caller that needs a visible
    // node has to check IsActive.
    const auto active = std::ranges::find_if(matches, &Node::IsActive);
    return active != matches.end() ? *active : matches.front();
}

Vec2 Player::PixelOf(const Node& node) {
    const Vec2 center = node.GetWorldRect().Center();
    const Camera* camera = Camera::Current();
    return IsOnScreenCanvas(node) || !camera ? center : camera->ToScreen(center);
}

void Player::Press(Vec2 pixel) {
    Input::Current().PostPointerMove(pixel, PointerKind::Finger);
    Input::Current().PostPointerButton(true);
    Step();
}

void Player::MoveTo(Vec2 pixel, int frames) {
    const Vec2 start = Input::Current().GetPointer();
    const PointerKind kind = Input::Current().IsPointerHeld() ? PointerKind::Finger : PointerKind::Mouse;
    // Counting from 1 makes the last post land exactly on `pixel`: from 0 to 100 in 10 frames it
    // posts 10, 20 and so on to 100.
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Current().PostPointerMove(Lerp(start, pixel, static_cast<float>(frame) / static_cast<float>(frames)),
                                         kind);
        Step();
    }
}

void Player::Release() {
    Input::Current().PostPointerButton(false);
    Step();
}

void Player::Tap(Vec2 pixel) {
    // Even with no time to hold, the press and the release each get a frame, so the game sees
    // both.
    Hold(pixel, 0);
}

void Player::Click(Vec2 pixel) {
    Input::Current().PostPointerMove(pixel, PointerKind::Mouse);
    Input::Current().PostPointerButton(true);
    Step();
    Release();
}

void Player::Hold(Vec2 pixel, float seconds) {
    Press(pixel);
    RunFor(seconds);
    Release();
}

void Player::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

void Player::Pinch(float pixels) {
    Input::Current().PostPinch(pixels);
    Step();
}

void Player::Tap(Node& node) {
    const Vec2 pixel = PixelOf(node);
    // The hit is tested before anything is posted, so a tap that would miss throws without having
    // touched the game.
    const Node* hit = Pointer::HitTest(pixel);
    if (node.IsActive() && Reaches(hit, node))
        return Tap(pixel);
    throw Error("The tap on {}{} went to {}. See {}", node.GetPath(), node.IsActive() ? "" : ", which is hidden,",
                hit ? hit->GetPath() : "nothing", ScreenshotOfFailure());
}

void Player::PressKey(Key key) {
    for (const bool down : {true, false}) {
        Input::Current().PostKey(key, down);
        Step();
    }
}

void Player::Type(std::string_view text) {
    Input::Current().PostText(text);
    Step();
}

namespace {

std::string SavePicture(std::string_view name) {
    const std::string path = BesideTestProgram(fmt::format("screens/{}.png", name));
    Engine::Current().Draw();
    Engine::Current().GetDisplay().SavePng(path);
    return path;
}

} // namespace

std::string Player::Screenshot(std::string_view name) {
    std::string path = SavePicture(name);
    if (ChecksLegibility) {
        for (const std::string& fault : FindIllegible())
            ADD_FAILURE() << name << ": " << fault;
    }
    return path;
}

// This goes past Screenshot, so the legibility check can't add failures of its own to the one
// being pictured. Outside a running test there is no test info, and the picture is named "last".
std::string Player::ScreenshotOfFailure() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return SavePicture(test ? fmt::format("failures/{}.{}", test->test_suite_name(), test->name()) : "failures/last");
}

uint32_t Player::ColorAt(Vec2 pixel) {
    Engine::Current().Draw();
    const Bitmap picture = Engine::Current().GetDisplay().ReadPicture();
    const int x = ToInt(pixel.X);
    const int y = ToInt(pixel.Y);
    if (x < 0 || y < 0 || x >= picture.GetWidth() || y >= picture.GetHeight())
        throw Error("{}, {} is off the screen", x, y);
    // Screen pixels count up from the bottom and the picture's rows down from the top: at a height
    // of 100, Y 0 is row 99. The mask clears the bits that are set in a black pixel, which leaves
    // the color alone.
    return picture.Row(picture.GetHeight() - 1 - y)[x] & ~BlackPixel;
}

} // namespace tillside
