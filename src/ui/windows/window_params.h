#pragma once

#include "engine/base/log.h"
#include "ui/windows/window_tag.h"

#include <any>
#include <concepts>
#include <type_traits>
#include <utility>

namespace tillside {

// The type of the values with which a window of class Window is opened. A window that takes values names that type
// once, in the port of the lowest folder that opens it, and every caller then passes exactly such a value:
//     struct BoxOpeningParams {
//         std::vector<Reward> Rewards;
//         GameParamType Box = GameParamType::Box1;
//     };
//     class BoxOpeningWindow;
//     WINDOW_PARAMS(BoxOpeningWindow, BoxOpeningParams);
// Any other window is opened without values.
template <class Window>
struct WindowParamsOf {
    using Type = void;
};

template <class Window>
using WindowParamsType = typename WindowParamsOf<Window>::Type;

template <class Window>
concept TakesNoParams = std::is_void_v<WindowParamsType<Window>>;

// In namespace tillside, after the window's declaration.
#define WINDOW_PARAMS(Window, Params)                                                                                  \
    template <>                                                                                                        \
    struct WindowParamsOf<Window> {                                                                                    \
        using Type = Params;                                                                                           \
    }

// The values with which a window was opened, or none. It holds what the caller passed, so what points at a scene
// object that may be gone by the window's turn in the queue is a Handle.
class WindowParams {
public:
    WindowParams() = default;
    template <class Params>
        requires(!std::same_as<std::decay_t<Params>, WindowParams>)
    explicit WindowParams(Params params) : _values(std::move(params)) {}

    bool IsEmpty() const { return !_values.has_value(); }

    // The values of a window of class Window; null when it was opened without any. Values of another type come from
    // a caller that opened the window by reference with the wrong ones, and are logged as an error.
    template <class Window>
    const WindowParamsType<Window>* Find() const {
        static_assert(!TakesNoParams<Window>, "this window is opened without values");
        if (const auto* params = std::any_cast<WindowParamsType<Window>>(&_values))
            return params;
        if (!IsEmpty())
            LogError("{} was opened with values of another type", TagOf<Window>()->Name);
        return nullptr;
    }

private:
    std::any _values;
};

} // namespace tillside
