/*
 * Binds a view to the loading window's three events for one load. EndLoading unbinds and hides it,
 * whether called directly or by the event, and does no harm when called twice.
 */
#include "screens/system/window_loader.h"

#include "screens/system/loading_window.h"

namespace tillside {

void WindowLoader::InitializeLoader(LoadingWindow& window, const EventLoadingParams*) {
    // Without this, the view would stay subscribed to the old window after _window changes.
    if (_window)
        EndLoading();
    _window = &window;
    window.OnStartLoading.Add(this, &WindowLoader::StartLoading);
    window.OnProgressUpdate.Add(this, &WindowLoader::UpdateProgress);
    window.OnEndLoading.Add(this, &WindowLoader::EndLoading);
}

void WindowLoader::EndLoading() {
    if (_window) {
        _window->OnStartLoading.RemoveAll(this);
        _window->OnProgressUpdate.RemoveAll(this);
        _window->OnEndLoading.RemoveAll(this);
    }
    _window = nullptr;
    SetActive(false);
}

} // namespace tillside
