#pragma once

#include "core/ports/loading_screen.h"
#include "screens/system/window_loader.h"
#include "ui/windows/base_window.h"

namespace tillside {

// The loading screen, which holds one view for each kind of loading. The loading system shows it; it is never opened.
class LoadingWindow final : public BaseWindow, public ILoadingWindow {
public:
    WINDOW(BaseWindow, ILoadingWindow)

    Event<> OnStartLoading;
    // The chain's progress and its present step's.
    Event<float, float> OnProgressUpdate;
    Event<> OnEndLoading;

    void StartLoading(LoaderState state, const EventLoadingParams* params) override;
    void UpdateProgress(float value, float assetsLoadProgress) override;
    void EndLoading() override;

private:
    WindowLoader& ChooseLoader(LoaderState state) const;

    Refs<WindowLoader> _loaders{this, "."};
    Handle<WindowLoader> _needLoader;
    LoaderState _currentLoaderState{};
};

} // namespace tillside
