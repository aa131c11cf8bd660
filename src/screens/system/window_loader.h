#pragma once

#include "core/loading/loader_state.h"
#include "ui/views/base_ui_view.h"

namespace tillside {

// What the loading screen shows for one kind of loading.
class WindowLoader : public BaseUIView {
public:
    LoaderState GetLoaderState() const { return _loaderState; }

    // `params` is null unless an event is entered.
    virtual void StartLoading(const EventLoadingParams* /*params*/) { SetActive(true); }
    virtual void UpdateProgress(float value, float assetsProgress) = 0;
    virtual void EndLoading() { SetActive(false); }

    FIELDS(BaseUIView, _loaderState)

private:
    LoaderState _loaderState{};
};

} // namespace tillside
