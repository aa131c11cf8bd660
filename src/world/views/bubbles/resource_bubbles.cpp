/*
 * Sends icons flying across the screen when a resource is gained. SpawnResourceBubble looks up the
 * setup for the resource, settles start, target and icon, and launches one pooled bubble per icon.
 * Each flies out to a random point near the start, waits, and goes on to the target, where its
 * callback animates the counter and gives the bubble back.
 */
#include "world/views/bubbles/resource_bubbles.h"

#include "core/resources/game_resources.h"
#include "core/text/pretty_print.h"
#include "core/tools/find.h"
#include "core/tools/random.h"
#include "engine/input/input.h"
#include "ui/elements/base_game_play_element.h"
#include "ui/views/level_ui.h"
#include "ui/windows/windows_system.h"
#include "world/map/camera/level_view_config.h"

namespace tillside {

namespace {

constexpr float SecondsBetweenIcons = 0.01f;

Vec2 RandomPointInUnitCircle() {
    Vec2 point;
    // Draws from the square until a point falls within the circle, which spreads the points
    // evenly: (0.9, 0.9) has a squared length of 1.62 and is drawn again, (0.6, 0.6) with 0.72 is
    // kept.
    do {
        point = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    } while (point.SqrLength() > 1);
    return point;
}

} // namespace

REGISTER_COMPONENT(ResourceBubbleConfigs);
REGISTER_COMPONENT(ResourceBubbleUI);

void ResourceBubbleUI::Fly(const Sprite& icon, const Route& route, float delay, Callback<> onFinished) {
    Node& node = GetNode();
    node.SetPosition(route.Start);
    node.SetScale(1);
    _icon->SetSprite(icon);
    // Removes the text of an earlier flight, so a caller who wants one must set it after Fly.
    SetText({});

    // A tween left from an earlier use would pull the node along its old route and call its old
    // callback.
    _tween.Kill();
    _tween = Sequence(this)
                 .AppendInterval(delay)
                 .Append(Tweens::Move(node, route.Middle, _firstPhaseDuration).SetEase(Ease::OutCubic))
                 .AppendInterval(_secondPhaseDelay)
                 .Append(Tweens::Move(node, route.Target, _secondPhaseDuration).SetEase(Ease::InCubic))
                 .SetClock(TweenClock::Manual)
                 .OnComplete(std::move(onFinished));
}

ResourceBubbleFactory::ResourceBubbleFactory() = default;

void ResourceBubbleFactory::SpawnResourceBubble(GameParamType type, double count, const ResourceFlight& flight) {
    const ResourceBubbleSetup* setup = FindBy(_configs->GetConfigs(), &ResourceBubbleSetup::ParamType, type);
    if (count == 0 || !setup)
        return;
    // A zero vector stands for "not given", here as the pointer's place and below as the counter.
    // The exact origin can therefore be neither start nor target.
    const Vec2 start = flight.Position == Vec2() ? Input::Current().GetPointer() : flight.Position;
    const bool toCounter = flight.Target == Vec2();
    const Handle<BaseGamePlayElement> counter = toCounter ? FindCounter(*setup) : nullptr;
    const Sprite icon = flight.Icon ? flight.Icon : _resources->GetSprite(setup->Icon);
    if ((toCounter && !counter) || !icon)
        return;
    // Read once for all icons: they fly to where the counter is now, even if it moves meanwhile.
    const Vec2 target = toCounter ? counter->GetNode().GetPosition().XY() : flight.Target;

    for (int index = 0, icons = setup->CountIcons(count); index < icons; ++index) {
        const Vec2 middle = start + RandomPointInUnitCircle() * static_cast<float>(flight.RandomOffset);
        ResourceBubbleUI& bubble = Take(&_ui->GetNode());
        const auto arrive = [counter, remove = Remover(bubble)] {
            // Null when the caller gave a target of its own; the bubble is then only removed.
            if (counter)
                counter->AnimateGetResource();
            remove();
        };
        // The icons leave one after another: the first at once, the third after 0.02 seconds.
        bubble.Fly(icon, {start, middle, target}, SecondsBetweenIcons * static_cast<float>(index), {this, arrive});
        // Each icon shows the whole count, not its part of it.
        if (flight.ShowText)
            bubble.SetText(PrettyPrint::ToFormattedString(count));
    }
}

BaseGamePlayElement* ResourceBubbleFactory::FindCounter(const ResourceBubbleSetup& setup) const {
    return _windows->GetGamePlayElement(_levelViewConfig->GetResBubbleDestinationElement(setup.GamePlayElement));
}

GamePlayElement ResourceBubbleFactory::GetBubbleType(GameParamType type) {
    switch (type) {
    case GameParamType::Soft: return GamePlayElement::Soft;
    case GameParamType::Hard: return GamePlayElement::Hard;
    case GameParamType::Tokens: return GamePlayElement::Tokens;
    case GameParamType::Exp: return GamePlayElement::Exp;
    case GameParamType::Tickets: return GamePlayElement::Tickets;
    // Boxes have no counter of their own and share the store button.
    case GameParamType::Box1:
    case GameParamType::Box2:
    case GameParamType::Box3:
    case GameParamType::TaskBox: return GamePlayElement::StoreButton;
    default: return GamePlayElement::None;
    }
}

} // namespace tillside
