#pragma once

#include "engine/tween/tween.h"

#include <memory>
#include <vector>

namespace tillside {

// What a Tween is a handle to: timing, loops and calls around something that can be shown at any fraction of its way.
// A motion that has ended is expired at once, and freed once the update is over.
class Motion : public Object {
public:
    Motion(const Object* owner, float seconds, Ease ease)
        : Seconds(seconds), Easing(ease), _owner(owner->GetLifetime()) {}

    float Seconds;
    float Delay = 0;
    int Passes = 1;
    LoopType Loop = LoopType::Restart;
    Ease Easing;
    TweenClock Clock = TweenClock::Scaled;
    Callback<> Started;
    Callback<> Updated;
    Callback<> Completed;

    bool IsAlive() const { return GetLifetime().IsAlive() && _owner.IsAlive(); }
    Lifetime GetOwner() const { return _owner; }
    // With the delay and all passes.
    float GetLength() const;

    // For one that runs by itself.
    void Advance(float seconds);
    void Complete();
    virtual void Kill() { Expire(); }
    virtual void Retarget(Vec3, float) {}

    // For one in a sequence. PlayTo moves forward, with the calls, and is true at the end; ShowAt only shows.
    bool PlayTo(float time);
    void ShowAt(float time);

protected:
    // Takes the starting value.
    virtual void Begin() {}
    virtual void Apply(float fraction) = 0;
    // A pass of a restarting loop is over.
    virtual void Restart() {}

    void StartOver() {
        _elapsed = Delay;
        _pass = 0;
    }

private:
    int PassAt(float time) const;
    float FractionAt(float time) const;

    Lifetime _owner;
    double _elapsed = 0;
    int _pass = 0;
    bool _begun = false;
};

// Motions and calls on one time line.
class SequenceMotion final : public Motion {
public:
    explicit SequenceMotion(const Object* owner) : Motion(owner, 0, Ease::Linear) {}

    float GetLastStart() const { return _lastStart; }
    void Append(std::unique_ptr<Motion> motion);
    void Insert(float start, std::unique_ptr<Motion> motion);

    void Kill() override;

private:
    struct Entry {
        float Start;
        std::unique_ptr<Motion> Child;
        bool Done = false;
    };

    void Apply(float fraction) override;
    void Restart() override;
    void RewindTo(float time);

    std::vector<Entry> _entries;
    float _lastStart = 0;
    float _time = 0;
};

} // namespace tillside
