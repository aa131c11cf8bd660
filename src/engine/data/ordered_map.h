#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace tillside {

// A small map that keeps its keys in the order in which they were added. Lookups walk the entries, and adding or
// erasing one moves the others.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            (*this)[key] = value;
    }

    // Null when the key is absent.
    const Value* Find(const auto& key) const {
        for (const value_type& entry : _entries) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    // The rest is named as in the standard containers, so that generic code takes either.
    Value& operator[](const Key& key) {
        Value* const found = Find(key);
        return found ? *found : _entries.emplace_back(key, Value()).second;
    }
    bool contains(const auto& key) const { return Find(key) != nullptr; }
    size_t erase(const Key& key) {
        return std::erase_if(_entries, [key](const value_type& entry) { return entry.first == key; });
    }
    void clear() { _entries.clear(); }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

} // namespace tillside
