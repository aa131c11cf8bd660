#pragma once

#include "engine/base/callback.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/numbers.h"
#include "engine/tween/ease.h"

namespace tillside {

class Node;
class Motion;
class SequenceMotion;

// Scaled and Unscaled advance with every frame. The other two advance only in Tweens::AdvanceManual.
enum class TweenClock { Scaled, Unscaled, Manual, ManualUnscaled };

enum class LoopType { Restart, Yoyo };

// A handle to a running animation, which starts with the next update and ends with its owner. Dropping the handle
// doesn't stop it. Every operation on an ended or default one does nothing.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(Motion& motion);

    // Set-up, right after it is made. The defaults are OutQuad, no delay, one pass, the scaled clock.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int passes, LoopType type = LoopType::Restart) const;
    Tween SetClock(TweenClock clock) const;
    Tween OnStart(Callback<> callback) const;
    Tween OnUpdate(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;

    // Starts over from the present value towards a new end, in `seconds` if given. For tweens of vectors and floats.
    void Retarget(Vec3 end, float seconds = -1) const;

    bool IsPlaying() const;
    // Stops it where it is, without OnComplete.
    void Kill() const;
    // Jumps to the end and runs OnComplete.
    void Complete() const;

protected:
    Motion* GetMotion() const;

private:
    friend class Sequence;

    Handle<Motion> _motion;
};

// Tweens and calls on one time line. A tween that is put in runs on the sequence's clock and ends with it.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object* owner);

    // After all that is in it so far.
    Sequence Append(Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback<> callback) const;
    // Together with what was appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float atSeconds, Tween tween) const;

private:
    SequenceMotion* GetTimeLine() const;
};

// Makes tweens. Those without a `from` take it from their target at the moment they begin to move.
class Tweens {
public:
    // Any value: `apply` gets it at each step.
    static Tween Float(const Object* owner, float from, float to, float seconds, std::function<void(float)> apply);
    static Tween Int(const Object* owner, int from, int to, float seconds, std::function<void(int)> apply);
    static Tween Vector(const Object* owner, std::function<Vec3()> read, Vec3 to, float seconds,
                        std::function<void(Vec3)> apply);
    static Tween Colour(const Object* owner, std::function<Color()> read, Color to, float seconds,
                        std::function<void(Color)> apply);
    static Tween DelayedCall(const Object* owner, float seconds, Callback<> callback);

    // A node's transform; the node is the owner.
    static Tween Move(Node& node, Vec3 to, float seconds);
    static Tween MoveLocal(Node& node, Vec3 to, float seconds);
    static Tween MoveLocalY(Node& node, float to, float seconds);
    static Tween MoveAnchored(Node& node, Vec2 to, float seconds);
    static Tween Resize(Node& node, Vec2 sizeDelta, float seconds);
    static Tween Scale(Node& node, Vec3 to, float seconds);
    static Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec3::All(to), seconds); }
    static Tween Rotate(Node& node, float degrees, float seconds);
    static Tween Flip(Node& node, float degrees, float seconds);

    // These swing about the starting value, `vibrato` times a second, and end on it.
    static Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchPosition(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Node& node, float degrees, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchFlip(Node& node, float degrees, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween ShakePosition(Node& node, float strength, float seconds, int vibrato = 10);

    // Whatever has GetAlpha and SetAlpha, or GetColor and SetColor; it is the owner.
    template <class Target>
    static Tween Fade(Target& target, float alpha, float seconds) {
        return Vector(
            &target, [&target] { return Vec3::All(target.GetAlpha()); }, Vec3::All(alpha), seconds,
            [&target](Vec3 value) { target.SetAlpha(value.X); });
    }
    template <class Target>
    static Tween Tint(Target& target, Color color, float seconds) {
        return Colour(
            &target, [&target] { return target.GetColor(); }, color, seconds,
            [&target](Color value) { target.SetColor(value); });
    }

    static void KillAllOf(const Object& owner);
    static void KillAll();

    // The frame loop calls the first; the game calls the second whenever its manual clock should run.
    static void AdvanceFrame(float seconds, float unscaledSeconds);
    static void AdvanceManual(float seconds, float unscaledSeconds);
};

} // namespace tillside
