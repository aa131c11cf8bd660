#pragma once

#include "engine/base/error.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tillside {

struct Asset;

// Where something is written in the content.
struct SourcePlace {
    std::shared_ptr<const std::string> File;
    int Line = 0;

    // "file:line: problem"
    Error Fail(std::string_view problem) const;
};

struct Attribute {
    std::string Name;
    std::string Value;
    SourcePlace Place;
};

// An XML element.
struct Element {
    std::string Tag;
    std::vector<Attribute> Attributes;
    std::vector<Element> Children;
    SourcePlace Place;

    const Attribute* Find(std::string_view name) const;
    std::string_view GetValue(std::string_view name, std::string_view otherwise = {}) const;
    // Replaces the attribute of that name, or adds it.
    void Set(Attribute attribute);
};

// The root element. Throws Error, with file and line, for a malformed text.
Element ParseXml(std::string_view text, std::string fileName);
Element ReadXml(const Asset& asset);

} // namespace tillside
