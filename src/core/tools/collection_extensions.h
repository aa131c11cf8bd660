#pragma once

#include <utility>

namespace tillside {

// The ends of a list. An empty one gives the default value.

template <class List>
typename List::value_type FirstValue(const List& items) {
    return items.empty() ? typename List::value_type{} : items.front();
}

template <class List>
typename List::value_type LastValue(const List& items) {
    return items.empty() ? typename List::value_type{} : items.back();
}

template <class List>
typename List::value_type PopFirst(List& items) {
    if (items.empty())
        return {};
    auto first = std::move(items.front());
    items.erase(items.begin());
    return first;
}

} // namespace tillside
