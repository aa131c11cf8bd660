#pragma once

#include "engine/base/compact_string.h"
#include "engine/base/error.h"
#include "engine/base/word.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tillside {

struct Asset;

// Where something is written in the content.
struct SourcePlace {
    // The file of that name, as a number: a file read many times is numbered once for the run.
    static uint32_t NumberFile(std::string_view fileName);

    // 0 is none; else from NumberFile.
    uint32_t File = 0;
    int Line = 0;

    // "file:line: problem"
    Error Fail(std::string_view problem) const;
};

// Kept in their thousands for the templates that have been written out, so they are small: the name is a word, the
// value a compact string.
struct Attribute {
    Word Name;
    CompactString Value;
    SourcePlace Place;
};

// An XML element.
struct Element {
    Word Tag;
    std::vector<Attribute> Attributes;
    std::vector<Element> Children;
    SourcePlace Place;

    const Attribute* Find(std::string_view name) const;
    std::string_view GetValue(std::string_view name, std::string_view otherwise = {}) const;
    // Replaces the attribute of that name, or adds it.
    void Set(Attribute attribute);
    // Gives back what the lists of this element and all below it hold in reserve.
    void Trim();
};

// The root element. Throws Error, with file and line, for a malformed text.
Element ParseXml(std::string_view text, std::string_view fileName);
Element ReadXml(const Asset& asset);

} // namespace tillside
