#pragma once

#include <functional>

namespace tillside {

// The first item whose field, or getter, equals `wanted`; null when there is none.
//     FindBy(table.Items, &ItemConfig::Id, id)
template <class List, class Field, class Value>
auto FindBy(List& items, Field field, const Value& wanted) -> decltype(&*items.begin()) {
    for (auto& item : items) {
        if (std::invoke(field, item) == wanted)
            return &item;
    }
    return nullptr;
}

// The same for a list of pointers.
template <class List, class Field, class Value>
typename List::value_type FindPointerBy(const List& items, Field field, const Value& wanted) {
    const auto* found = FindBy(items, field, wanted);
    return found ? *found : nullptr;
}

} // namespace tillside
