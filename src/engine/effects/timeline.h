#pragma once

#include "engine/scene/element.h"
#include "engine/tween/ease.h"

#include <optional>

namespace tillside {

ENUM(TrackProperty, X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha);

// One value over time. It is written "0:1 0.4:1.2 0.8:1", seconds before each colon, and holds still beyond its ends.
struct Curve {
    struct Key {
        float Time = 0;
        float Value = 0;
    };

    std::vector<Key> Keys;
    Ease Easing = Ease::InOutSine;

    float At(float time) const;
};

void ParseField(std::string_view text, Curve& value);

// Keyframed movement with named events: what a clip and a skeleton's animation are made of.
struct Timeline {
    struct Track {
        std::string Target;
        TrackProperty Property = TrackProperty::X;
        Curve Values;
        SourcePlace Place;
    };
    struct Cue {
        float Time = 0;
        std::string Name;
        RECORD(Time, Name)
    };

    std::string Name;
    float Length = 0;
    bool Loop = false;
    std::vector<Track> Tracks;
    std::vector<Cue> Cues;
    RECORD(Name, Length, Loop)

    // Throws Error with file and line.
    static Timeline Read(const Element& element);
};

// A place in a timeline, which reports what it passes as it moves on.
class Playhead {
public:
    // What was passed: a cue or, without one, the timeline's end.
    struct Mark {
        const Timeline::Cue* Cue = nullptr;
    };

    Playhead() = default;
    Playhead(const Timeline& timeline, bool loop) : _timeline(&timeline), _loop(loop) {}

    const Timeline* GetTimeline() const { return _timeline; }
    float GetTime() const { return _time; }
    bool IsPlaying() const { return _timeline && !_ended; }

    // Marks are taken one at a time after an advance, so that whoever hears of one may start something else.
    void Advance(float seconds) { _time += IsPlaying() ? seconds : 0; }
    std::optional<Mark> TakeMark();
    // Whether TakeMark has one to give: a cue that has been passed, or the end. Most advances pass neither.
    bool HasMark() const {
        return IsPlaying() && ((_nextCue < _timeline->Cues.size() && _timeline->Cues[_nextCue].Time <= _time) ||
                               !(_time < _timeline->Length));
    }

private:
    const Timeline* _timeline = nullptr;
    float _time = 0;
    size_t _nextCue = 0;
    bool _loop = false;
    bool _ended = false;
};

} // namespace tillside
