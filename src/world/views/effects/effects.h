#pragma once

#include "core/lifecycle/lifecycle.h"
#include "world/views/effects/base_fx.h"
#include "world/views/view_factory.h"

namespace tillside {

// Shows timed effects, which return by themselves.
template <class Fx>
class TimedFxFactory : public ViewFactory<Fx> {
public:
    Fx& Spawn(const Node& target) { return ShowAt(target); }
    Fx& Spawn(Vec3 position) { return ShowAt(position); }

protected:
    // With its time running, but not yet shown.
    Fx& Prepare() {
        Fx& fx = this->Take();
        fx.Init();
        fx.SetCallback(this->Remover(fx));
        return fx;
    }

private:
    Fx& ShowAt(const auto& place) {
        Fx& fx = Prepare();
        fx.Show(place);
        return fx;
    }
};

// The coins of a payment.
class CashFx final : public TimedFx {
public:
    CashFx() : TimedFx(FxType::SoftCashFx) {}
};
class CashFxFactory final : public TimedFxFactory<CashFx> {};

class HappyFx final : public TimedFx {};
class HappyFxFactory final : public TimedFxFactory<HappyFx> {};

class ImprovementsFx final : public TimedFx {};
class ImprovementsFxFactory final : public TimedFxFactory<ImprovementsFx> {};

class SignaturesFx final : public TimedFx {};
class SignaturesFxFactory final : public TimedFxFactory<SignaturesFx> {};

// Money, which can be of another kind for one showing.
class MoneyFx final : public TimedFx {
public:
    void ChangeFxMaterial(Sprite sprite) { GetParticle().SetSprite(std::move(sprite)); }
    void Clear() override;

private:
    void OnCreated() override { _defaultSprite = GetParticle().GetSprite(); }

    Sprite _defaultSprite;
};

class MoneyFxFactory final : public TimedFxFactory<MoneyFx> {
public:
    void SpawnWithDifferentMat(const Node& target, Sprite sprite) { Spawn(target).ChangeFxMaterial(std::move(sprite)); }
};

// The sparkle on a completed task. It plays for as long as it is out.
class TaskCompleteFx final : public BaseFx {};

class TaskCompleteFxFactory final : public ViewFactory<TaskCompleteFx> {
public:
    TaskCompleteFx& Spawn(Node& parent);
};

// An effect that keeps to a passer-by until its owner returns it.
class StreetManFx final : public BaseFx {
public:
    void SetParent(Node& parent) { _parent = &parent; }
    void Tick();

    void SetCallback(Callback<StreetManFx&> onRemove) { _callback = std::move(onRemove); }
    void Remove() { _callback(*this); }

private:
    Handle<Node> _parent;
    Callback<StreetManFx&> _callback;
};

class StreetManFxFactory final : public ViewFactory<StreetManFx>, public ITickableSystem {
public:
    StreetManFx& Spawn(Node& target);

    void Tick(float deltaTime) override;
};

// An effect that keeps to a character whenever its owner ticks it.
class CharacterLevelUpFx final : public BaseFx {
public:
    void ShowWithFollow(Node& parent);
    void Tick();
    void ResetFollowParent() { _parent = nullptr; }

    FIELDS(BaseFx, _baseScale)

private:
    Handle<Node> _parent;
    // Kept while it follows, unless it is zero.
    Vec3 _baseScale;
};

// The burst that a box's animation sets off.
class BoxViewFx final : public BaseView {
public:
    void OnAnimationTriggered() { _particleSystem->Play(); }

private:
    Ref<Particles> _particleSystem{this, "Particles"};
};

// These only have a look of their own.
class BuyFX final : public BaseFx {};
class BuyItemFX final : public BaseFx {};
class ClothVFX final : public BaseFx {};
class LevelUpFx final : public BaseFx {};

} // namespace tillside
