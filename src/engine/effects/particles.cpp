/*
 * Simulates and draws sprite particles, putting off their motion until a draw needs it. Update
 * ages what is in the air before Flow emits more, so a newborn waits for the next step. Fly moves
 * particles at once if they were drawn since the last step, and otherwise queues the step for
 * CatchUp to replay. A running count numbers the steps, and Flown tells which of them a particle
 * still lacks.
 */
#include "engine/effects/particles.h"

#include "engine/base/app_state.h"
#include "engine/base/numbers.h"
#include "engine/canvas/canvas.h"
#include "engine/frame/time.h"
#include "engine/stage/world_sprite.h"

#include <algorithm>
#include <utility>

namespace tillside {

REGISTER_COMPONENT(Particles);

namespace {

// Gives each emitter a stream of its own, and takes nothing from the game's.
struct EmitterSeeds {
    RandomSource Source;
};

} // namespace

void Particles::Play() {
    _flowing = _rate > 0;
    _flowTime = 0;
    _owed = 0;
    // Trails measure movement from here, not from where the node was before this call.
    _lastPosition = GetNode().LocalToWorld().Origin;
    for (int count = 0; count < _burst; ++count)
        Emit();
}

void Particles::Stop() {
    _flowing = false;
}

void Particles::Clear() {
    _particles.clear();
    // Taken before the queue is emptied, so that the count of steps doesn't fall back.
    _firstStep = StepsTaken();
    _steps.clear();
}

void Particles::Update() {
    if (!IsPlaying())
        return;
    const float seconds = _unscaled ? Time::UnscaledDelta() : Time::Delta();
    Fly(seconds);
    if (_flowing)
        Flow(seconds);
}

void Particles::Draw(DrawList& list, const Paint& paint) {
    CatchUp();
    _drawn = true;
    for (const Particle& particle : _particles) {
        const float progress = particle.Age / particle.Life;
        const float scale = Lerp(1.0f, _endScale, progress);
        Color tint = paint.Tint * GetColor() * particle.Tint;
        tint.A *= Opacity(progress);
        const Affine toScreen = paint.ToScreen * Affine::From(particle.Position, particle.Rotation, {1, 1});
        list.AddSprite(_sprite, Rect::Around({}, particle.Size * scale),
                       {.ToScreen = toScreen, .Tint = tint, .Grey = paint.Grey, .Snap = false});
    }
}

void Particles::OnCreated() {
    _random = RandomSource(AppState<EmitterSeeds>().Source.Next());
}

void Particles::OnEnable() {
    if (_playOnEnable)
        Play();
}

void Particles::OnDisable() {
    Stop();
    Clear();
}

void Particles::Flow(float seconds) {
    _flowTime += seconds;
    // Only the part of a step before the end counts. With duration 1 and rate 10, a step of 0.75
    // emits 7 and owes 0.5; the next, of 0.5, is cut to 0.25 and emits 3.
    if (_duration > 0 && _flowTime >= _duration) {
        seconds -= _flowTime - _duration;
        _flowing = false;
    }
    for (_owed += _rate * seconds; _owed >= 1; --_owed)
        Emit();
}

void Particles::Emit() {
    const auto within = [this](Vec2 range) { return _random.Between(range.X, range.Y); };
    const auto around = [this](float width) { return _random.Between(-width / 2, width / 2); };

    const Vec2 heading = Affine::From({}, _direction + around(_spread), {1, 1}).XAxis;
    const Particle particle{
        .Position = {around(_area.X), around(_area.Y)},
        .Velocity = heading * within(_speed),
        .Size = _startSize * within(_sizeRange),
        .Rotation = within(_tilt),
        .Spin = within(_spin),
        .Life = within(_life),
        .Tint = _colors.empty() ? Color::White() : _colors[_random.Next() % _colors.size()],
        .Flown = StepsTaken(),
    };
    // A life of 0 would divide by zero in Draw. Appending keeps the oldest first, as Fly expects
    // of the front.
    if (particle.Life > 0)
        _particles.push_back(particle);
}

void Particles::Fly(float seconds) {
    // Read even with nothing in the air, or the next particles would be shifted by movement from
    // before their birth.
    const Vec2 leftBehind = _trails ? TakeOwnMovement() : Vec2{};
    if (_particles.empty()) {
        _firstStep = StepsTaken() + 1;
        _steps.clear();
        return;
    }
    // Slowing is held at 0, so strong drag can't reverse a particle: drag 4 over 0.5 seconds would
    // give -1.
    const FlightStep step{.Seconds = seconds,
                          .Slowing = std::max(0.0f, 1 - _drag * seconds),
                          .Fall = _gravity * seconds,
                          .LeftBehind = leftBehind};
    if (std::exchange(_drawn, false) && _steps.empty()) {
        // Every particle has flown all the steps so far.
        ++_firstStep;
        for (Particle& particle : _particles) {
            particle.Age += seconds;
            Move(particle, step);
            particle.Flown = _firstStep;
        }
        std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
        return;
    }
    _steps.push_back(step);
    for (Particle& particle : _particles)
        particle.Age += seconds;
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });
    // The steps that the oldest particle left has taken are needed no more; they go in batches.
    const size_t needed = _particles.empty() ? StepsTaken() : _particles.front().Flown;
    // Waiting until half the queue can go limits how often the rest is shifted: 40 unneeded steps
    // of 80 go, 40 of 100 wait.
    if (const size_t unneeded = needed - _firstStep; unneeded >= 32 && unneeded * 2 >= _steps.size()) {
        _steps.erase(_steps.begin(), _steps.begin() + static_cast<ptrdiff_t>(unneeded));
        _firstStep = needed;
    }
}

void Particles::Move(Particle& particle, const FlightStep& step) {
    particle.Velocity = particle.Velocity * step.Slowing - Vec2{0, step.Fall};
    particle.Position += particle.Velocity * step.Seconds - step.LeftBehind;
    particle.Rotation += particle.Spin * step.Seconds;
}

// Without kept steps, every particle has flown them all: those born since have taken none.
void Particles::CatchUp() {
    if (_steps.empty())
        return;
    const size_t taken = StepsTaken();
    for (Particle& particle : _particles) {
        // Flown counts from the first step ever, the queue from _firstStep: with _firstStep 10 and
        // three steps kept, a particle at 12 takes only _steps[2].
        for (size_t step = particle.Flown; step < taken; ++step)
            Move(particle, _steps[step - _firstStep]);
        particle.Flown = taken;
    }
    _firstStep = taken;
    _steps.clear();
}

// How far the node has moved since the last call, in the particles' units.
Vec2 Particles::TakeOwnMovement() {
    const Node& node = GetNode();
    // The node is its own origin, so its old place, negated, is its movement: from x 3 to 5,
    // unturned and unscaled, the old place is -2 and the movement 2.
    const Vec2 movement = -node.ToLocal(std::exchange(_lastPosition, node.LocalToWorld().Origin));
    return node.FindAbove<Canvas>() ? movement : movement * AuthoredUnitsPerWorldUnit;
}

float Particles::Opacity(float progress) const {
    // A length of 0 gives 1 without dividing. With _fadeOut 0.3, a progress of 0.85 leaves 0.15,
    // which is half opacity.
    const auto ramp = [](float covered, float length) { return covered < length ? covered / length : 1; };
    return ramp(progress, _fadeIn) * ramp(1 - progress, _fadeOut);
}

} // namespace tillside
