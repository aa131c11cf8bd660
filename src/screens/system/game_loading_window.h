#pragma once

#include "engine/canvas/slider.h"
#include "engine/container/inject.h"
#include "engine/text/text.h"
#include "screens/system/window_loader.h"

namespace tillside {

class GameResources;
class ServerSystem;

// The usual loading view: progress, a caption with running dots, a prompt, the version and the player's id.
class GameLoadingWindow : public WindowLoader, public IUpdate {
public:
    GameLoadingWindow();

    void StartLoading() override;
    void UpdateProgress(float value, float assetsProgress) override;
    void Update() override;

protected:
    void OnInjected() override;

    Inject<GameResources> _resources{this};

private:
    void UpdateSubProgress(float value);
    void ShowDots(int count);
    void ShowUid();

    Inject<ServerSystem> _serverSystem{this};

    Ref<Slider> _progress{this, "Progress"};
    Ref<Text> _progressText{this, "Progress/Value"};
    Ref<Text> _loadingText{this, "Caption"};
    Ref<Text> _promptText{this, "Prompt"};
    Ref<Text> _appVersionText{this, "Version"};
    OptionalRef<Text> _uidText{this, "Uid"};
    // A view has all of these or none.
    OptionalRef<Node> _subProgressContainer{this, "SubProgress"};
    OptionalRef<Slider> _subProgress{this, "SubBar"};
    OptionalRef<Text> _subProgressText{this, "SubCaption"};
    OptionalRef<Text> _subProgressValueText{this, "SubBar/Value"};

    float _dotsSeconds = 0;
    int _dotCount = 1;
};

} // namespace tillside
