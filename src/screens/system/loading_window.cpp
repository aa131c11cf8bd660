/*
 * Picks the view for a kind of loading and drives it through events. A view hears them only once
 * InitializeLoader has subscribed it, so that must come before OnStartLoading.
 */
#include "screens/system/loading_window.h"

namespace tillside {

REGISTER_COMPONENT(LoadingWindow);

void LoadingWindow::StartLoading(LoaderState state, const EventLoadingParams* params) {
    // A chain may replace one that never ended.
    if (_needLoader)
        _needLoader->EndLoading();
    _currentLoaderState = state;
    SetActive(true);
    _needLoader = &ChooseLoader(state);
    _needLoader->InitializeLoader(*this, params);
    OnStartLoading();
}

void LoadingWindow::UpdateProgress(float value, float assetsLoadProgress) {
    if (_currentLoaderState != LoaderState::LevelLoading)
        OnProgressUpdate(value, assetsLoadProgress);
}

void LoadingWindow::EndLoading() {
    SetActive(false);
    // _needLoader stays set, so the next start ends the same view again; WindowLoader::EndLoading
    // allows that.
    OnEndLoading();
}

WindowLoader& LoadingWindow::ChooseLoader(LoaderState state) const {
    // A reload shares the game's view, and a state without a view gets the first one.
    const LoaderState wanted = state == LoaderState::ReloadGame ? LoaderState::GameLoading : state;
    for (WindowLoader* loader : _loaders) {
        if (loader->GetLoaderState() == wanted)
            return *loader;
    }
    return *_loaders.at(0);
}

} // namespace tillside
