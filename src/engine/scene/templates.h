#pragma once

#include "engine/scene/element.h"

#include <mutex>
#include <string>
#include <unordered_map>

namespace tillside {

// Reads scenes and templates, and writes out the templates that they use. docs/conventions.md describes the language.
// A thread may write out what a scene will need while the game goes on, so one thread at a time reads and writes.
class Templates {
public:
    static Templates& Current();

    // The template `name`, which is the file "<name>.xml" anywhere below "templates/".
    bool Exists(std::string_view name) const;
    const Element& Get(std::string_view name);

    // Any other XML asset, with its constants and templates written out.
    const Element& GetFile(std::string_view path);
    const Element& FromText(std::string_view xml);

    // A value of "templates/constants.xml", such as a colour of the palette. Throws when there is none.
    std::string_view GetConstant(std::string_view name);

private:
    class Expander;

    const Element& GetSource(std::string_view name);
    const Element& GetConstants();

    // Held by each public call, which may call another.
    std::recursive_mutex _mutex;
    std::unordered_map<std::string, Element> _sources;
    std::unordered_map<std::string, Element> _expanded;
    // Within _sources once read.
    const Element* _constants = nullptr;
};

} // namespace tillside
