#pragma once

#include <functional>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace tillside {

// The game's draws. They come from the application's one seeded stream, so that a run can be repeated.
class Random {
public:
    // The upper end is never reached. An empty range gives `min`.
    static float Value();
    static float Range(float min, float max);
    static int Range(int min, int max);

    // One of a list's items, each as likely as the next; null for an empty list.
    template <class List>
    static auto* RandomItem(List& items) {
        return std::empty(items) ? nullptr : &items[Range(0, static_cast<int>(std::size(items)))];
    }
    // The same as a copy, which is the default value for an empty list.
    template <class List>
    static typename List::value_type RandomValue(const List& items) {
        const auto* item = RandomItem(items);
        return item ? *item : typename List::value_type{};
    }

    // A draw by weight: -1 or null for an empty list, and the first item when all weights are 0.
    //     Random::GetRandomItem(drops, &Drop::Chance)
    static int GetRandomItemIndex(std::span<const float> weights);
    template <class List, class WeightOf>
    static int GetRandomItemIndex(const List& items, WeightOf weightOf) {
        std::vector<float> weights;
        for (const auto& item : items)
            weights.push_back(static_cast<float>(std::invoke(weightOf, item)));
        return GetRandomItemIndex(weights);
    }
    template <class List, class WeightOf>
    static auto* GetRandomItem(List& items, WeightOf weightOf) {
        const int index = GetRandomItemIndex(items, weightOf);
        return index < 0 ? nullptr : &items[index];
    }

    template <class List>
    static void Shuffle(List& items) {
        for (int count = static_cast<int>(std::size(items)); count > 1; --count)
            std::swap(items[Range(0, count)], items[count - 1]);
    }
};

} // namespace tillside
