#pragma once

#include <string_view>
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

// The name of a class that may be only declared, without its namespaces.
template <class T>
constexpr std::string_view DeclaredName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = ") + 4);
    name.remove_suffix(1);
    if (const size_t scope = name.rfind("::"); scope != std::string_view::npos)
        name.remove_prefix(scope + 2);
    return name;
}

struct WindowTagInfo {
    std::string_view Name;
};

// Stands for a window class or port. Unlike typeid, it can be had for a class that is only declared.
using WindowTag = const WindowTagInfo*;

template <class T>
inline constexpr WindowTagInfo WindowTagStorage{DeclaredName<T>()};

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
