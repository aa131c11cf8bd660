#pragma once

#include "engine/container/inject.h"

#include <string_view>

namespace tillside {

class LevelUI;
class TextMessageUI;
template <class T>
class ViewPool;

// Shows short notices, called toasts, over the level's interface.
class TextMessageFactory final : public Object {
public:
    TextMessageFactory();

    // `text` is already translated.
    void SpawnMessage(std::string_view text);

private:
    void RemoveMessage(TextMessageUI& message);

    Inject<LevelUI> _levelUI{this};
    Inject<ViewPool<TextMessageUI>> _messagePool{this};
    // Oldest first.
    std::vector<Handle<TextMessageUI>> _messages;
};

} // namespace tillside
