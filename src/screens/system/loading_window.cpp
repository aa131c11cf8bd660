#include "screens/system/loading_window.h"

namespace tillside {

REGISTER_COMPONENT(LoadingWindow);

void LoadingWindow::StartLoading(LoaderState state, const EventLoadingParams* params) {
    // A chain may replace one that never ended.
    if (_currentLoader)
        _currentLoader->EndLoading();
    _currentLoaderState = state;
    _currentLoader = &ChooseLoader(state);
    SetActive(true);
    _currentLoader->StartLoading(params);
}

void LoadingWindow::UpdateProgress(float value, float assetsLoadProgress) {
    if (_currentLoader && _currentLoaderState != LoaderState::LevelLoading)
        _currentLoader->UpdateProgress(value, assetsLoadProgress);
}

void LoadingWindow::EndLoading() {
    SetActive(false);
    if (_currentLoader)
        _currentLoader->EndLoading();
    _currentLoader = nullptr;
}

WindowLoader& LoadingWindow::ChooseLoader(LoaderState state) const {
    const LoaderState wanted = state == LoaderState::ReloadGame ? LoaderState::GameLoading : state;
    for (WindowLoader* loader : _loaders) {
        if (loader->GetLoaderState() == wanted)
            return *loader;
    }
    return *_loaders.at(0);
}

} // namespace tillside
