#pragma once

#include "core/media/sound_events.h"
#include "core/state/game_system.h"
#include "core/state/invoke_system.h"
#include "engine/container/container.h"
#include "engine/tween/tween.h"
#include "support/engine/engine_test.h"
#include "ui/ports/camera_switch.h"
#include "ui/windows/windows_system.h"

#include <gmock/gmock.h>

namespace tillside {

// Whether a call that opens Window with such values compiles: only with exactly those that the window names.
template <class Window, class... Values>
concept Opens = requires(WindowsSystem& windows, Values... values) { windows.OpenWindow<Window>(values...); };

// A canvas of windows and buttons, with only the services that they need themselves.
class UiTest : public EngineTest {
protected:
    struct CameraSpy final : ICameraSwitch {
        CameraRenderType Type = CameraRenderType::Default;
        void SetRenderType(CameraRenderType type) override { Type = type; }
    };

    // Makes the scene, still asleep, so that a test can bind more.
    Container& Prepare(const std::string& nodes) {
        _scene = &Load("<Canvas>" + nodes + "</Canvas>");
        Container& scope = _scene->CreateScope(nullptr);
        scope.Bind<GameSystem>().LoadedGame();
        Camera = &scope.Bind<CameraSpy>();
        Windows = &scope.Bind<WindowsSystem>();
        SoundEvents::OnPlay().Add(Windows, [this](GameSoundType sound) { Sounds.push_back(sound); });
        return scope;
    }
    void Wake() {
        _scene->Start();
        for (BaseWindow* window : _scene->GetRoot().FindAllBelow<BaseWindow>())
            Windows->AddWindow(*window);
        Windows->InitWindows();
    }
    void Build(const std::string& nodes) {
        Prepare(nodes);
        Wake();
    }

    template <class T = Node>
    T& At(std::string_view path) const {
        Node* node = _scene->GetRoot().FindNode(path);
        return *Handle<T>(node ? PartOf<T>(*node) : nullptr);
    }

    // As the project's loop does while the game plays.
    void Play(float seconds) {
        constexpr float Frame = 0.01f;
        for (int left = RoundToInt(seconds / Frame); left > 0; --left) {
            engine.Step(Frame);
            Tweens::AdvanceManual(Frame, Frame);
            Windows->Tick(Frame);
            InvokeSystem::Tick(Frame);
        }
    }

    WindowsSystem* Windows = nullptr;
    CameraSpy* Camera = nullptr;
    std::vector<GameSoundType> Sounds;

private:
    Scene* _scene = nullptr;
};

} // namespace tillside
