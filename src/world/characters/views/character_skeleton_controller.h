#pragma once

#include "core/scene/base_view.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/skeleton/skeleton.h"
#include "engine/tween/tween.h"

namespace tillside {

// The way a character is turned. An axis that is 0 stays as it is.
struct Facing {
    static constexpr int Left = -1;
    static constexpr int Right = 1;
    static constexpr int Front = -1;
    static constexpr int Back = 1;

    int X = 0;
    int Y = 0;

    bool operator==(const Facing&) const = default;
};

// Shows a character with one of two skeletons, seen from the front or from behind, and mirrors it to face its way.
class CharacterSkeletonController final : public BaseView {
public:
    // Standing, seen from the front.
    void Init() override;

    // A change also starts the walking or the idle animation.
    void SetMovingVector(Facing facing, bool isMoving);
    void SetRotation(Facing facing) { SetMovingVector(facing, _isMoving); }
    // Loops it, if the skeleton has it.
    void PlayAnimationByName(std::string_view name);
    Skeleton& GetCurrentSkeleton() const { return _showsBack ? *_back : *_front; }

    // The look. The animation goes on.
    void ChangeView(std::string_view skinName, SkeletonData front, SkeletonData back);
    void ChangeAttachmentItem(std::string_view slotName, std::string_view attachmentName);

    // The front fades first, and then the back together with the shadow.
    void DoSmoothShow();
    void DoSmoothHide() { Fade(0, 0); }
    void ResetFadeToZero();
    void ShowAtOnce();

    FIELDS(BaseView, _fadeInDuration, _shadowBaseColor, _shadowFadeZeroColor, _idleName, _moveName)

private:
    void UpdateVisual();
    void Mirror(Node& skeleton) const;
    void Fade(float alpha, float shadowAlpha);

    Ref<Skeleton> _front{this, "Front"};
    Ref<Skeleton> _back{this, "Back"};
    OptionalRef<Graphic> _shadow{this, "Shadow"};

    float _fadeInDuration = 0.5f;
    Color _shadowBaseColor;
    Color _shadowFadeZeroColor = Color::Clear();
    std::string _idleName;
    std::string _moveName;

    Facing _facing;
    bool _isMoving = false;
    bool _showsBack = false;
    // What was asked for last, even of a skeleton that has no look yet.
    std::string _animationName;
    Sequence _fadeSequence;
};

} // namespace tillside
