/*
 * Opens shared libraries and looks up their functions, keeping the first failure as the reason.
 */
#include "engine/platform/opened_libraries.h"

#include <fmt/format.h>

#include <dlfcn.h>

namespace tillside {

void* OpenedLibraries::Open(const char* soname) {
    // After a failure nothing more is opened, and the first reason stands.
    if (!_missing.empty())
        return nullptr;
    // RTLD_NOW makes unresolved functions fail here, not in a later call.
    void* const library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        _missing = fmt::format("{} can't be opened: {}", _what, dlerror());
    return library;
}

void* OpenedLibraries::FindAddress(void* library, const char* name) {
    void* const address = library ? dlsym(library, name) : nullptr;
    if (!address && _missing.empty())
        _missing = fmt::format("{} lack {}", _what, name);
    return address;
}

} // namespace tillside
