/*
 * Starts, configures and advances tweens. A factory launches a motion into one list and returns a
 * Tween, a handle that turns inert once the motion or its owner is gone. AdvanceFrame and
 * AdvanceManual step the motions of their clocks and then clear out the ended ones; killing only
 * marks them. Appending a tween to a Sequence moves its motion from the list to the sequence's
 * time line, which plays it from then on. Delays and loops have to be set before that, since the
 * sequence measures a motion as it takes it.
 */
#include "engine/tween/tween.h"

#include "engine/base/app_state.h"
#include "engine/base/log.h"
#include "engine/base/random_source.h"
#include "engine/scene/node.h"
#include "engine/tween/motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tillside {
namespace {

// The motions that run by themselves, oldest first. One that a sequence has taken leaves a gap.
struct Running {
    std::vector<std::unique_ptr<Motion>> Motions;
};

std::vector<std::unique_ptr<Motion>>& Motions() {
    return AppState<Running>().Motions;
}

template <class T, class... Args>
Motion& Launch(Args&&... args) {
    // The list holds pointers, so the reference stays good when the list grows.
    return *Motions().emplace_back(std::make_unique<T>(std::forward<Args>(args)...));
}

// Leaves a null in the list instead of erasing the place, so that Advance's indices hold when a
// callback builds a sequence. Gives null for a motion that isn't in the list, such as one already
// in a sequence.
std::unique_ptr<Motion> TakeOver(const Motion* motion) {
    const auto place = std::ranges::find(Motions(), motion, &std::unique_ptr<Motion>::get);
    return motion && place != Motions().end() ? std::move(*place) : nullptr;
}

void Advance(TweenClock scaledClock, float seconds, TweenClock unscaledClock, float unscaledSeconds) {
    std::vector<std::unique_ptr<Motion>>& motions = Motions();
    // Callbacks may launch tweens, which can move the list's storage, hence the index. The count
    // is taken beforehand, so that a new tween waits for the next advance.
    for (size_t index = 0, count = motions.size(); index < count; ++index) {
        Motion* motion = motions[index].get();
        if (!motion || !motion->IsAlive() || (motion->Clock != scaledClock && motion->Clock != unscaledClock))
            continue;
        try {
            motion->Advance(motion->Clock == scaledClock ? seconds : unscaledSeconds);
        } catch (const std::exception& failure) {
            motion->Kill();
            LogError("A tween failed: {}", failure.what());
        }
    }
    // Only now is an ended motion freed, as until here its own code could be on the stack.
    std::erase_if(motions, [](const std::unique_ptr<Motion>& motion) { return !motion || !motion->IsAlive(); });
}

// From the value that its target has when it begins, to another.
template <class T>
class ValueMotion final : public Motion {
public:
    ValueMotion(const Object* owner, std::function<T()> read, T to, float seconds, std::function<void(T)> write)
        : Motion(owner, seconds, Ease::OutQuad), _read(std::move(read)), _write(std::move(write)), _to(to) {}

    void Retarget(Vec3 end, float seconds) override {
        if constexpr (std::is_same_v<T, Vec3>) {
            // Goes on from the value last shown, without a jump. A negative time keeps the present
            // length, and StartOver skips the delay. One that hasn't begun still reads its start
            // in Begin.
            _from = _present;
            _to = end;
            Seconds = seconds < 0 ? Seconds : seconds;
            StartOver();
        }
    }

private:
    // Read here and not at creation, so that a move appended after another starts where that one
    // ended.
    void Begin() override { _present = _from = _read(); }
    void Apply(float fraction) override { _write(_present = fraction == 1 ? _to : Lerp(_from, _to, fraction)); }

    std::function<T()> _read;
    std::function<void(T)> _write;
    T _from;
    T _present;
    T _to;
};

// About the value that its target has when it begins.
class SwingMotion final : public Motion {
public:
    using Offset = std::function<Vec3(float)>;

    SwingMotion(Node& node, Vec3 (*read)(Node&), void (*write)(Node&, Vec3), float seconds, Offset offset)
        : Motion(&node, seconds, Ease::Linear), _node(node), _read(read), _write(write), _offset(std::move(offset)) {}

private:
    void Begin() override { _rest = _read(_node); }
    void Apply(float fraction) override { _write(_node, fraction == 1 ? _rest : _rest + _offset(fraction)); }

    Node& _node;
    Vec3 (*_read)(Node&);
    void (*_write)(Node&, Vec3);
    Offset _offset;
    Vec3 _rest;
};

// Only lets time pass.
class Pause final : public Motion {
public:
    Pause(const Object* owner, float seconds) : Motion(owner, seconds, Ease::Linear) {}

private:
    void Apply(float) override {}
};

// One value of a node, as a vector.
struct Property {
    // A property of one number fills all three components with it and is written back from X.
    Vec3 (*Read)(Node&);
    void (*Write)(Node&, Vec3);
};

constexpr Property Position{[](Node& node) { return node.GetPosition(); },
                            [](Node& node, Vec3 value) { node.SetPosition(value); }};
constexpr Property LocalPosition{[](Node& node) { return node.GetLocalPosition(); },
                                 [](Node& node, Vec3 value) { node.SetLocalPosition(value); }};
constexpr Property LocalY{[](Node& node) { return Vec3::All(node.GetLocalPosition().Y); },
                          [](Node& node, Vec3 value) {
                              // X and Z are read anew at each step, so that another tween can move
                              // them meanwhile.
                              const Vec3 position = node.GetLocalPosition();
                              node.SetLocalPosition({position.X, value.X, position.Z});
                          }};
constexpr Property AnchoredPosition{[](Node& node) { return Vec3(node.GetAnchoredPosition()); },
                                    [](Node& node, Vec3 value) { node.SetAnchoredPosition(value.XY()); }};
constexpr Property SizeDelta{[](Node& node) { return Vec3(node.GetSizeDelta()); },
                             [](Node& node, Vec3 value) { node.SetSizeDelta(value.XY()); }};
constexpr Property LocalScale{[](Node& node) { return node.GetScale(); },
                              [](Node& node, Vec3 value) { node.SetScale(value); }};
constexpr Property Rotation{[](Node& node) { return Vec3::All(node.GetRotation()); },
                            [](Node& node, Vec3 value) { node.SetRotation(value.X); }};
constexpr Property FlipAngle{[](Node& node) { return Vec3::All(node.GetFlip()); },
                             [](Node& node, Vec3 value) { node.SetFlip(value.X); }};

Tween Animate(Node& node, const Property& property, Vec3 to, float seconds) {
    // Captures the two functions by value and the node by reference. The node is also the owner,
    // so the motion calls neither once the node's lifetime is over.
    return Tweens::Vector(
        &node, [&node, read = property.Read] { return read(node); }, to, seconds,
        [&node, write = property.Write](Vec3 value) { write(node, value); });
}

// At least once out and once back.
float SwingCount(float seconds, int vibrato) {
    // 0.5 seconds at vibrato 10 make 5 swings; 0.1 seconds would make 1 and are raised to 2.
    return std::max(2.0f, std::floor(seconds * static_cast<float>(vibrato)));
}

// Out to 1, back to below 0, and so on, dying away.
float Swing(float fraction, float swings) {
    // With 2 swings the first peak is at 0.25 and has full height. At 0.75 the sine is -1 and the
    // height (1 - 0.75) / (1 - 0.25), so the swing is about -0.33.
    const float firstPeak = 0.5f / swings;
    return std::sin(fraction * swings * std::numbers::pi_v<float>) * std::min(1.0f, (1 - fraction) / (1 - firstPeak));
}

Tween Punch(Node& node, const Property& property, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Tween(Launch<SwingMotion>(node, property.Read, property.Write, seconds,
                                     [punch, elasticity, swings = SwingCount(seconds, vibrato)](float fraction) {
                                         const float swing = Swing(fraction, swings);
                                         // Only the way back is scaled: with elasticity 0.5 a
                                         // swing of -0.33 becomes about -0.17, and with 0 the
                                         // value stays on one side of its rest.
                                         return punch * (swing < 0 ? swing * elasticity : swing);
                                     }));
}

} // namespace

Tween::Tween(Motion& motion) : _motion(&motion) {}

Motion* Tween::GetMotion() const {
    // Null for a motion that was freed, has ended or has lost its owner, which makes the setters
    // below do nothing on such a handle.
    return _motion && _motion->IsAlive() ? _motion.Get() : nullptr;
}

Tween Tween::SetEase(Ease ease) const {
    if (Motion* motion = GetMotion())
        motion->Easing = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (Motion* motion = GetMotion())
        motion->Delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int passes, LoopType type) const {
    if (Motion* motion = GetMotion()) {
        motion->Passes = passes;
        motion->Loop = type;
    }
    return *this;
}

Tween Tween::SetClock(TweenClock clock) const {
    if (Motion* motion = GetMotion())
        motion->Clock = clock;
    return *this;
}

Tween Tween::OnStart(Callback<> callback) const {
    if (Motion* motion = GetMotion())
        motion->Started = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(Callback<> callback) const {
    if (Motion* motion = GetMotion())
        motion->Updated = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    if (Motion* motion = GetMotion())
        motion->Completed = std::move(callback);
    return *this;
}

void Tween::Retarget(Vec3 end, float seconds) const {
    if (Motion* motion = GetMotion())
        motion->Retarget(end, seconds);
}

bool Tween::IsPlaying() const {
    return GetMotion() != nullptr;
}

void Tween::Kill() const {
    if (Motion* motion = GetMotion())
        motion->Kill();
}

// Jumps to the end within this call, with the callbacks. An endless one has no end and is only
// killed.
void Tween::Complete() const {
    if (Motion* motion = GetMotion())
        motion->Complete();
}

// Empty, it has length 0 and ends at its first advance, so it has to be filled before then.
Sequence::Sequence(const Object* owner) : Tween(Launch<SequenceMotion>(owner)) {}

SequenceMotion* Sequence::GetTimeLine() const {
    return static_cast<SequenceMotion*>(GetMotion());
}

Sequence Sequence::Append(Tween tween) const {
    // Taken even when the sequence has ended; the motion is then freed here and never plays.
    if (std::unique_ptr<Motion> motion = TakeOver(tween._motion); motion && GetTimeLine())
        GetTimeLine()->Append(std::move(motion));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    return GetMotion() ? Append(Tweens::DelayedCall(GetMotion(), seconds, {})) : *this;
}

Sequence Sequence::AppendCallback(Callback<> callback) const {
    // A pause of no length is over as soon as the time line reaches it, and its Completed is the
    // callback.
    return GetMotion() ? Append(Tweens::DelayedCall(GetMotion(), 0, std::move(callback))) : *this;
}

Sequence Sequence::Join(Tween tween) const {
    // After appending 2 seconds and then 1, the last start is 2, and tweens joined now begin
    // there. Insert leaves the last start unchanged.
    return Insert(GetTimeLine() ? GetTimeLine()->GetLastStart() : 0, tween);
}

Sequence Sequence::Insert(float atSeconds, Tween tween) const {
    if (std::unique_ptr<Motion> motion = TakeOver(tween._motion); motion && GetTimeLine())
        GetTimeLine()->Insert(atSeconds, std::move(motion));
    return *this;
}

Tween Tweens::Float(const Object* owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Vector(
        owner, [from] { return Vec3::All(from); }, Vec3::All(to), seconds,
        [apply = std::move(apply)](Vec3 value) { apply(value.X); });
}

Tween Tweens::Int(const Object* owner, int from, int to, float seconds, std::function<void(int)> apply) {
    // Runs a fraction and mixes in double, as a float holds whole numbers exactly only up to
    // 16777216. From 10 to 20, a fraction of 0.26 gives 12.6 and so 13.
    return Float(owner, 0, 1, seconds, [from, to, apply = std::move(apply)](float fraction) {
        apply(RoundToInt(Lerp<double>(from, to, fraction)));
    });
}

Tween Tweens::Vector(const Object* owner, std::function<Vec3()> read, Vec3 to, float seconds,
                     std::function<void(Vec3)> apply) {
    return Tween(Launch<ValueMotion<Vec3>>(owner, std::move(read), to, seconds, std::move(apply)));
}

Tween Tweens::Colour(const Object* owner, std::function<Color()> read, Color to, float seconds,
                     std::function<void(Color)> apply) {
    return Tween(Launch<ValueMotion<Color>>(owner, std::move(read), to, seconds, std::move(apply)));
}

Tween Tweens::DelayedCall(const Object* owner, float seconds, Callback<> callback) {
    // The callback is dropped if the owner goes or the tween is killed before the time is up, and
    // Complete calls it early.
    return Tween(Launch<Pause>(owner, seconds)).OnComplete(std::move(callback));
}

Tween Tweens::Move(Node& node, Vec3 to, float seconds) {
    return Animate(node, Position, to, seconds);
}

Tween Tweens::MoveLocal(Node& node, Vec3 to, float seconds) {
    return Animate(node, LocalPosition, to, seconds);
}

Tween Tweens::MoveLocalY(Node& node, float to, float seconds) {
    return Animate(node, LocalY, Vec3::All(to), seconds);
}

Tween Tweens::MoveAnchored(Node& node, Vec2 to, float seconds) {
    return Animate(node, AnchoredPosition, to, seconds);
}

Tween Tweens::Resize(Node& node, Vec2 sizeDelta, float seconds) {
    return Animate(node, SizeDelta, sizeDelta, seconds);
}

Tween Tweens::Scale(Node& node, Vec3 to, float seconds) {
    return Animate(node, LocalScale, to, seconds);
}

Tween Tweens::Rotate(Node& node, float degrees, float seconds) {
    // Degrees are mixed as plain numbers: from 350 to 10 the node turns back by 340 and not on by
    // 20.
    return Animate(node, Rotation, Vec3::All(degrees), seconds);
}

Tween Tweens::Flip(Node& node, float degrees, float seconds) {
    return Animate(node, FlipAngle, Vec3::All(degrees), seconds);
}

Tween Tweens::PunchScale(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(node, LocalScale, punch, seconds, vibrato, elasticity);
}

Tween Tweens::PunchPosition(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(node, LocalPosition, punch, seconds, vibrato, elasticity);
}

Tween Tweens::PunchRotation(Node& node, float degrees, float seconds, int vibrato, float elasticity) {
    return Punch(node, Rotation, Vec3::All(degrees), seconds, vibrato, elasticity);
}

Tween Tweens::PunchFlip(Node& node, float degrees, float seconds, int vibrato, float elasticity) {
    return Punch(node, FlipAngle, Vec3::All(degrees), seconds, vibrato, elasticity);
}

Tween Tweens::ShakePosition(Node& node, float strength, float seconds, int vibrato) {
    const auto offset = [strength, swings = SwingCount(seconds, vibrato)](float fraction) {
        // Each swing goes its own way.
        const float direction = RandomSource(ToInt<uint64_t>(fraction * swings)).Between(0, 360);
        return Vec3(Affine::From({}, direction, {1, 1}).XAxis * strength * Swing(fraction, swings));
    };
    return Tween(Launch<SwingMotion>(node, LocalPosition.Read, LocalPosition.Write, seconds, offset));
}

void Tweens::KillAllOf(const Object& owner) {
    for (const std::unique_ptr<Motion>& motion : Motions()) {
        // Only motions in the list are asked: one inside a sequence goes by the sequence's owner.
        // Killing leaves the list as it is, so this can be called from a tween's callback.
        if (motion && motion->GetOwner() == owner.GetLifetime())
            motion->Kill();
    }
}

void Tweens::KillAll() {
    for (const std::unique_ptr<Motion>& motion : Motions()) {
        if (motion)
            motion->Kill();
    }
}

void Tweens::AdvanceFrame(float seconds, float unscaledSeconds) {
    Advance(TweenClock::Scaled, seconds, TweenClock::Unscaled, unscaledSeconds);
}

void Tweens::AdvanceManual(float seconds, float unscaledSeconds) {
    Advance(TweenClock::Manual, seconds, TweenClock::ManualUnscaled, unscaledSeconds);
}

} // namespace tillside
