#pragma once

#include "core/loading/loader_state.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

class LoadingWindow;

// What the loading screen shows for one kind of loading.
class WindowLoader : public BaseUIView {
public:
    LoaderState GetLoaderState() const { return _loaderState; }

    // Follows the window from now until EndLoading. `params` is null unless an event is entered.
    virtual void InitializeLoader(LoadingWindow& window, const EventLoadingParams* params);

    virtual void StartLoading() { SetActive(true); }
    virtual void UpdateProgress(float value, float assetsProgress) = 0;
    virtual void EndLoading();

    FIELDS(BaseUIView, _loaderState)

private:
    LoaderState _loaderState{};
    Handle<LoadingWindow> _window;
};

} // namespace tillside
