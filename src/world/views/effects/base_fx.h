#pragma once

#include "core/scene/base_view.h"
#include "engine/base/callback.h"
#include "engine/effects/particles.h"

namespace tillside {

ENUM(FxType, None = 0, SoftCashFx = 1, TaskCompetedFx = 2);

// Where one kind of effect sits on a thing.
struct FXAnchor {
    tillside::FxType FxType{};
    Vec3 Scale = Vec3::All(1);
    Vec3 Position;
    Vec3 Rotation;

    RECORD(FxType, Scale, Position, Rotation)
};

// On a thing at which effects are shown.
class CustomFXAnchor final : public Component {
public:
    // The first of its type, or null.
    const FXAnchor* Find(FxType type) const;

    FIELDS(Component, _anchors)

private:
    std::vector<FXAnchor> _anchors;
};

// The size that effects on a thing are meant to have.
class CustomFXScale final : public Component {
public:
    Vec3 GetScale() const { return _scale; }

    FIELDS(Component, _scale)

private:
    Vec3 _scale = Vec3::All(1);
};

// A short burst of particles: those at and below its node "Particles". It stays where it was shown.
class BaseFx : public BaseView {
public:
    void Show(Vec3 position);
    void Show(const Node& target);
    void Play();

    FIELDS(BaseView, _fxType, _startScale)

protected:
    explicit BaseFx(FxType type = FxType::None) : _fxType(type) {}

    Particles& GetParticle() const { return *_particle; }

private:
    Ref<Particles> _particle{this, "Particles"};
    Refs<Particles> _emitters{this, "Particles"};
    FxType _fxType;
    // Restored at each show, unless it is zero.
    Vec3 _startScale;
};

// An effect that asks to be taken back two seconds of game time after its Init.
class TimedFx : public BaseFx {
public:
    void Init() override;
    void SetCallback(Callback<> onExpired) { _callback = std::move(onExpired); }
    virtual void Clear();

protected:
    using BaseFx::BaseFx;

private:
    void Remove() { _callback(); }

    Callback<> _callback;
};

} // namespace tillside
