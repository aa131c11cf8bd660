#pragma once

#include "engine/base/random_source.h"
#include "engine/graphics/graphic.h"

namespace tillside {

// Throws out copies of a sprite that fly, turn and fade, in the world or on a canvas. Lengths are canvas units or
// hundredths of a world unit, and a range is written "least most". The graphic's colour tints them all.
class Particles final : public Graphic, public IUpdate {
public:
    // Sends the burst and starts the flow. What is in the air flies on, after Stop too.
    void Play();
    void Stop();
    void Clear();
    // While it flows or anything is in the air.
    bool IsPlaying() const { return _flowing || !_particles.empty(); }
    int GetCount() const { return static_cast<int>(_particles.size()); }

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    // The width and height of a new particle.
    Vec2 GetStartSize() const { return _startSize; }
    void SetStartSize(Vec2 size) { _startSize = size; }
    // The box around the node in which they appear.
    void SetArea(Vec2 area) { _area = area; }

    void Update() override;
    void Draw(DrawList& list, const Paint& paint) override;

    FIELDS(Graphic, _sprite, _colors, _playOnEnable, _unscaled, _burst, _rate, _duration, _area, _life, _speed,
           _direction, _spread, _gravity, _drag, _trails, _startSize, _sizeRange, _endScale, _tilt, _spin, _fadeIn,
           _fadeOut)

private:
    struct Particle {
        Vec2 Position;
        Vec2 Velocity;
        Vec2 Size;
        float Rotation = 0;
        float Spin = 0;
        float Age = 0;
        float Life = 0;
        Color Tint;
        // The number of steps of flight that its place, speed and turn have been carried through.
        size_t Flown = 0;
    };
    // One step of flight, kept until every particle has been carried through it.
    struct FlightStep {
        float Seconds = 0;
        float Slowing = 0;
        float Fall = 0;
        Vec2 LeftBehind;
    };

    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;

    void Flow(float seconds);
    void Emit();
    void Fly(float seconds);
    static void Move(Particle& particle, const FlightStep& step);
    // Carries every particle through the steps of flight that it has not yet taken.
    void CatchUp();
    // The steps taken so far, of which the first few may have been dropped.
    size_t StepsTaken() const { return _firstStep + _steps.size(); }
    Vec2 TakeOwnMovement();
    float Opacity(float progress) const;

    Sprite _sprite;
    // Each particle takes one of these, if there are any.
    std::vector<Color> _colors;
    bool _playOnEnable = false;
    bool _unscaled = false;

    // So many at once, then `rate` a second for `duration` seconds, or until stopped when that is 0.
    int _burst = 0;
    float _rate = 0;
    float _duration = 0;
    Vec2 _area;
    Vec2 _life{1, 1};

    // The fan in which they leave, in degrees counter-clockwise from the right.
    Vec2 _speed;
    float _direction = 90;
    float _spread = 360;
    float _gravity = 0;
    float _drag = 0;
    // They stay behind when the node moves, like smoke.
    bool _trails = false;

    Vec2 _startSize{40, 40};
    Vec2 _sizeRange{1, 1};
    float _endScale = 1;
    Vec2 _tilt;
    Vec2 _spin;
    // Fractions of a life.
    float _fadeIn = 0;
    float _fadeOut = 0.3f;

    // Oldest first, so that those that have flown least come first.
    std::vector<Particle> _particles;
    // Where a particle is and how it turns matter only when it is drawn: until then its age moves on in every step,
    // which tells when it dies, and the rest of its flight waits here, to be taken in the same order.
    std::vector<FlightStep> _steps;
    size_t _firstStep = 0;
    // An emitter that was drawn after its last step is likely drawn after this one too, and flies at once.
    bool _drawn = false;
    RandomSource _random;
    bool _flowing = false;
    float _flowTime = 0;
    float _owed = 0;
    Vec2 _lastPosition;
};

} // namespace tillside
