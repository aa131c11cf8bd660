/*
 * Reads keyframed tracks and timed cues from an element, samples their curves, and hands out what
 * a playhead passes. Reading refuses keys that go back in time and sorts the cues; the search in
 * Curve::At and the single cue index in Playhead rely on that order. After an advance, TakeMark is
 * called until it returns nothing: it gives the cues that are due, then the end, and wraps or
 * stops there.
 */
#include "engine/effects/timeline.h"

#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/scene/fields.h"

#include <algorithm>

namespace tillside {
namespace {

// One <Track> holds a curve for each property that it names.
void ReadTracks(const Element& element, std::vector<Timeline::Track>& tracks) {
    FieldReader fields(element);
    Timeline::Track common{.Place = element.Place};
    fields("target", common.Target);
    fields("ease", common.Values.Easing);
    for (const TrackProperty property : EnumValues<TrackProperty>()) {
        Timeline::Track track = common;
        track.Property = property;
        fields(EnumName(property), track.Values);
        // Only curves with keys are kept, so LastMoment and Curve::At can take a key without
        // checking for one.
        if (!track.Values.Keys.empty())
            tracks.push_back(std::move(track));
    }
    fields.CheckAllTaken();
}

float LastMoment(const Timeline& timeline) {
    // The last cue is the latest only once Read has sorted them.
    float last = timeline.Cues.empty() ? 0 : timeline.Cues.back().Time;
    for (const Timeline::Track& track : timeline.Tracks)
        last = std::max(last, track.Values.Keys.back().Time);
    return last;
}

} // namespace

void ParseField(std::string_view text, Curve& value) {
    std::vector<Curve::Key>& keys = value.Keys;
    for (const std::string_view word : SplitWords(text)) {
        const std::vector<std::string_view> parts = Split(word, ':');
        if (parts.size() != 2)
            throw Error("expected seconds:value, not \"{}\"", word);
        Curve::Key key;
        ParseField(parts[0], key.Time);
        ParseField(parts[1], key.Value);
        // Equal times are allowed and make a jump: with "0:1 0.5:1 0.5:3" the value at 0.5 is
        // already 3. The first key is held against 0, so negative times are refused.
        if (key.Time < (keys.empty() ? 0 : keys.back().Time))
            throw Error("the key \"{}\" goes back in time", word);
        keys.push_back(key);
    }
    if (keys.empty())
        throw Error("expected seconds:value");
}

float Curve::At(float time) const {
    // Finds the first key later than the time, so the division below is never by zero. For "0:1
    // 0.4:1.2 0.8:1" at 0.6, it is the key at 0.8, and the fraction before easing is 0.5. Keys
    // must not be empty.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin())
        return next->Value;
    const Key& last = *std::prev(next);
    if (next == Keys.end())
        return last.Value;
    return Lerp(last.Value, next->Value, Evaluate(Easing, (time - last.Time) / (next->Time - last.Time)));
}

Timeline Timeline::Read(const Element& element) {
    Timeline timeline;
    FieldReader::ReadRecord(element, timeline);
    for (const Element& child : element.Children) {
        if (child.Tag == "Track")
            ReadTracks(child, timeline.Tracks);
        else if (child.Tag == "Event")
            FieldReader::ReadRecord(child, timeline.Cues.emplace_back());
        else
            throw child.Place.Fail("expected <Track> or <Event>");
    }
    // Stable, so that cues of the same moment keep their order in the element.
    std::ranges::stable_sort(timeline.Cues, {}, &Cue::Time);

    const float last = LastMoment(timeline);
    if (!element.Find("length"))
        timeline.Length = last;
    else if (timeline.Length < last)
        throw element.Place.Fail("a key or an event lies beyond the length");
    return timeline;
}

std::optional<Playhead::Mark> Playhead::TakeMark() {
    if (!IsPlaying())
        return std::nullopt;
    // Comes before the test for the end, so a cue placed exactly at the length is still given
    // before the wrap.
    if (_nextCue < _timeline->Cues.size() && _timeline->Cues[_nextCue].Time <= _time)
        return Mark{&_timeline->Cues[_nextCue++]};
    if (_time < _timeline->Length)
        return std::nullopt;

    if (_loop && _timeline->Length > 0) {
        // Keeps the overshoot: with a length of 2, a time of 2.3 becomes 0.3, and the next calls
        // give the cues up to there. An advance over several lengths gives one end for each. A
        // length of 0 can't loop, as the time would never fall.
        _time -= _timeline->Length;
        _nextCue = 0;
    } else {
        _time = _timeline->Length;
        _ended = true;
    }
    return Mark{};
}

} // namespace tillside
