#include "engine/base/error.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace tillside {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (const std::string_view scope : {"tillside::", "(anonymous namespace)::"}) {
        for (size_t at = name.find(scope); at != std::string::npos; at = name.find(scope, at))
            name.erase(at, scope.size());
    }
    return name;
}

} // namespace tillside
