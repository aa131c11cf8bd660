#pragma once

#include <type_traits>
#include <typeinfo>

// In every window's class: its direct base, then the ports by which it can also be found.
//     WINDOW(BaseWindow, IStoreWindow)
#define WINDOW(Base, ...)                                                                                              \
    ::tillside::WindowMatch Match(::tillside::WindowTag tag) override {                                                \
        void* window = ::tillside::CastByTag<__VA_ARGS__>(this, tag);                                                  \
        return window ? ::tillside::WindowMatch{window} : Base::Match(tag).Inherited();                                \
    }                                                                                                                  \
    const std::type_info& GetDeclaredType() const override {                                                           \
        return typeid(decltype(*this));                                                                                \
    }

namespace tillside {

// Stands for a window class or port. Unlike typeid, it can be had for a class that is only declared.
using WindowTag = const void*;

template <class T>
inline char WindowTagStorage = 0;

template <class T>
WindowTag TagOf() {
    return &WindowTagStorage<T>;
}

// A window as the class that a tag stands for, and how many steps up its line of bases that class is.
struct WindowMatch {
    void* Window = nullptr;
    int Distance = 0;

    WindowMatch Inherited() const { return {Window, Distance + 1}; }
};

template <class... Ports, class Self>
void* CastByTag(Self* self, WindowTag tag) {
    void* found = tag == TagOf<Self>() ? self : nullptr;
    ((found = tag == TagOf<Ports>() ? static_cast<Ports*>(self) : found), ...);
    return found;
}

} // namespace tillside
