#include "engine/effects/clip_player.h"

#include "engine/assets/assets.h"
#include "engine/base/app_state.h"
#include "engine/canvas/canvas.h"
#include "engine/frame/time.h"

#include <map>
#include <utility>

namespace tillside {

REGISTER_COMPONENT(ClipPlayer);

namespace {

// The clips that have been read so far.
class Clips {
public:
    const Timeline& Get(std::string_view name) {
        if (const auto known = _byName.find(name); known != _byName.end())
            return known->second;
        const Asset* asset = Assets::Current().FindByName("clips", name, ".xml");
        if (!asset)
            throw Error("there is no clip \"{}\"", name);
        Timeline clip = Timeline::Read(ReadXml(*asset));
        clip.Name = name;
        return _byName.emplace(name, std::move(clip)).first->second;
    }

private:
    std::map<std::string, Timeline, std::less<>> _byName;
};

// A group fades as one; without a group, each graphic at or below the node fades by itself.
void SetAlpha(const Node& node, float alpha) {
    if (CanvasGroup* group = node.Get<CanvasGroup>()) {
        group->SetAlpha(alpha);
        return;
    }
    if (Graphic* graphic = node.Get<Graphic>())
        graphic->SetAlpha(alpha);
    for (const auto& child : node.GetChildren())
        SetAlpha(*child, alpha);
}

void SetProperty(Node& node, TrackProperty property, float value) {
    const Vec2 position = node.GetAnchoredPosition();
    const Vec3 scale = node.GetScale();
    switch (property) {
    case TrackProperty::X: return node.SetAnchoredPosition({value, position.Y});
    case TrackProperty::Y: return node.SetAnchoredPosition({position.X, value});
    case TrackProperty::Rotation: return node.SetRotation(value);
    case TrackProperty::Scale: return node.SetScale(value);
    case TrackProperty::ScaleX: return node.SetScale({value, scale.Y, scale.Z});
    case TrackProperty::ScaleY: return node.SetScale({scale.X, value, scale.Z});
    case TrackProperty::Alpha: return SetAlpha(node, value);
    }
}

// The players whose clock has moved since they last posed, each once.
struct PendingPoses {
    std::vector<Handle<ClipPlayer>> Players;
};

} // namespace

void ClipPlayer::ShowPending() {
    std::vector<Handle<ClipPlayer>>& players = AppState<PendingPoses>().Players;
    // By index, since a pose may start another clip.
    for (size_t index = 0; index < players.size(); ++index) {
        if (ClipPlayer* player = players[index]) {
            player->_enrolled = false;
            player->ShowIfBehind();
        }
    }
    players.clear();
}

void ClipPlayer::Play() {
    if (!_clip.empty())
        Play(_clip);
}

void ClipPlayer::Play(std::string_view clip) {
    const Timeline& timeline = AppState<Clips>().Get(clip);
    Bind(timeline);
    _playhead = Playhead(timeline, timeline.Loop);
    Show(0);
}

void ClipPlayer::Stop() {
    ShowIfBehind();
    _playhead = {};
}

void ClipPlayer::Rewind() {
    Stop();
    Show(0);
}

void ClipPlayer::Update() {
    if (!IsPlaying())
        return;
    _playhead.Advance(_unscaled ? Time::UnscaledDelta() : Time::Delta());
    if (_playhead.HasMark()) [[unlikely]] {
        // A mark poses at its own moment, which a listener that stops the clip keeps.
        _behind = false;
        while (const std::optional<Playhead::Mark> mark = _playhead.TakeMark()) {
            // Listeners see the pose of their moment, and what they do to it stays if they stop the clip.
            Show(mark->Cue ? mark->Cue->Time : _bound->Length);
            if (mark->Cue)
                OnEvent(mark->Cue->Name);
            else
                OnComplete(_bound->Name);
        }
        if (!IsPlaying())
            return;
    }
    _behind = true;
    if (!_enrolled) [[unlikely]]
        Enrol();
}

// A fault in the default clip shows when the template is loaded, not when the clip is first wanted.
void ClipPlayer::OnCreated() {
    if (!_clip.empty())
        Bind(AppState<Clips>().Get(_clip));
}

void ClipPlayer::OnEnable() {
    if (_playOnEnable)
        Play();
}

void ClipPlayer::Bind(const Timeline& clip) {
    if (_bound == &clip)
        return;
    std::vector<Handle<Node>> targets;
    for (const Timeline::Track& track : clip.Tracks) {
        Node* target = track.Target.empty() ? &GetNode() : GetNode().FindNode(track.Target);
        if (!target)
            throw track.Place.Fail(fmt::format("there is no node \"{}\" below {}", track.Target, GetNode().GetPath()));
        targets.emplace_back(target);
    }
    _targets = std::move(targets);
    _bound = &clip;
}

void ClipPlayer::ShowIfBehind() {
    if (_behind)
        Show(_playhead.GetTime());
}

void ClipPlayer::Enrol() {
    _enrolled = true;
    std::vector<Handle<ClipPlayer>>& players = AppState<PendingPoses>().Players;
    // A game that is stepped without being drawn never poses: those that have gone meanwhile make room.
    if (players.size() == players.capacity())
        std::erase_if(players, [](const Handle<ClipPlayer>& player) { return !player; });
    players.emplace_back(this);
}

void ClipPlayer::Show(float time) {
    _behind = false;
    for (size_t index = 0; index < _targets.size(); ++index) {
        const Timeline::Track& track = _bound->Tracks[index];
        if (Node* target = _targets[index])
            SetProperty(*target, track.Property, track.Values.At(time));
    }
}

} // namespace tillside
