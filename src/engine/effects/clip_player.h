#pragma once

#include "engine/base/event.h"
#include "engine/effects/timeline.h"
#include "engine/scene/fields.h"

namespace tillside {

// Plays the clips of "content/clips/", one at a time, on its node and the nodes below. A clip writes only the
// properties that it has tracks for, and leaves them as they are when it ends or is stopped.
//
// Its clock runs every frame, but between its events and its end it poses its nodes only when something looks at
// them: the drawing, or a pointer that acts. What listens to an event or an end sees the pose of that moment.
class ClipPlayer final : public Component, public IUpdate {
public:
    // With the name of a clip's <Event>, and of a clip that reached its end.
    Event<const std::string&> OnEvent;
    Event<const std::string&> OnComplete;

    // The default clip, if the template names one. A clip that is playing starts again.
    void Play();
    // Throws Error for a clip, or a node of it, that doesn't exist.
    void Play(std::string_view clip);
    void Stop();
    // Stops, and shows the first moment of the clip that played last: for a view that returns to its pool.
    void Rewind();
    bool IsPlaying() const { return _playhead.IsPlaying(); }

    void Update() override;

    // Poses every player whose clock has moved since it last posed; before the scene is drawn or searched.
    static void ShowPending();

    FIELDS(Component, _clip, _playOnEnable, _unscaled)

private:
    void OnCreated() override;
    void OnEnable() override;

    void Bind(const Timeline& clip);
    void Show(float time);
    // Poses at the present moment, if the clock has moved since the last pose.
    void ShowIfBehind();
    // Joins the players that ShowPending poses, once until it has posed.
    void Enrol();

    std::string _clip;
    bool _playOnEnable = false;
    bool _unscaled = false;

    const Timeline* _bound = nullptr;
    // One for each track of the bound clip.
    std::vector<Handle<Node>> _targets;
    Playhead _playhead;
    bool _behind = false;
    bool _enrolled = false;
};

} // namespace tillside
