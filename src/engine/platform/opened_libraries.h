#pragma once

#include <string>

namespace tillside {

// Shared libraries that the game opens when it first needs them rather than at its launch, and the calls found in
// them, which are then made through pointers. They stay open for the rest of the run.
class OpenedLibraries {
public:
    // `what` names them in the reason why they can't serve, as "the video libraries".
    explicit OpenedLibraries(std::string what) : _what(std::move(what)) {}

    // The library's handle, or null once it or one opened before it could not be opened.
    void* Open(const char* soname);
    // Points `call` at the function of that name in `library`, or at nothing, and a missing one becomes the reason.
    template <class Call>
    void Find(void* library, const char* name, Call& call) {
        call = reinterpret_cast<Call>(FindAddress(library, name));
    }

    // Why they can't serve, or empty while every library has opened and every call has been found.
    const std::string& GetMissing() const { return _missing; }

private:
    void* FindAddress(void* library, const char* name);

    std::string _what;
    std::string _missing;
};

} // namespace tillside
