#pragma once

#include "engine/scene/fields.h"

namespace tillside {

// Makes nodes and components out of elements whose templates have been written out.
class TreeBuilder {
public:
    // The name that an element gets when it is given none; Templates sets it to the template's.
    static constexpr std::string_view DefaultName = ":name";

    // Fills a fresh node, which stays asleep. Throws Error with file and line.
    static void Build(Node& root, const Element& element);

private:
    // Fields are read once every node exists, since they may name nodes further on.
    struct Unread {
        Component* Target;
        FieldReader Reader;
    };

    void AddNode(Node& node, const Element& element);
    void AddComponent(Node& node, std::string_view className, const SourcePlace& place, FieldReader reader);

    std::vector<Unread> _unread;
};

} // namespace tillside
