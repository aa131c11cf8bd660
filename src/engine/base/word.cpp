#include "engine/base/word.h"

#include <mutex>
#include <unordered_set>

namespace tillside {
namespace {

struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

// Every word there has been. Words may be made on any thread, and some outlive the application that made them (a
// static's, a test's), so these stay for the process and are never freed.
struct Vocabulary {
    std::mutex Mutex;
    std::unordered_set<std::string, TextHash, std::equal_to<>> Texts;
};

Vocabulary& TheVocabulary() {
    static auto* const vocabulary = new Vocabulary;
    return *vocabulary;
}

} // namespace

Word::Word(std::string_view text) {
    if (text.empty())
        return;
    Vocabulary& vocabulary = TheVocabulary();
    const std::lock_guard lock(vocabulary.Mutex);
    auto known = vocabulary.Texts.find(text);
    if (known == vocabulary.Texts.end())
        known = vocabulary.Texts.emplace(text).first;
    _text = &*known;
}

} // namespace tillside
