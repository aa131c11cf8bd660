/*
 * Stacks toasts by raising the older ones before a new one is spawned, and returns each to its
 * pool when it finishes.
 */
#include "ui/toasts/text_message_factory.h"

#include "engine/container/pool.h"
#include "ui/toasts/text_message_ui.h"
#include "ui/views/level_ui.h"

namespace tillside {

TextMessageFactory::TextMessageFactory() = default;

void TextMessageFactory::SpawnMessage(std::string_view text) {
    // With two toasts shown, the count starts at 3: the oldest moves to 360, the next to 240, and
    // the new one rises to 120.
    size_t place = _messages.size() + 1;
    for (TextMessageUI* older : _messages)
        older->Move(TextMessageUI::Step * static_cast<float>(place--));

    TextMessageUI& message = _messagePool->Spawn(&_levelUI->GetNode());
    message.SetConfig(text);
    message.OnFinished.Add(this, &TextMessageFactory::RemoveMessage);
    _messages.emplace_back(&message);
}

void TextMessageFactory::RemoveMessage(TextMessageUI& message) {
    // Balances the Add in SpawnMessage, so that a reused toast carries no old subscription.
    message.OnFinished.Remove(this, &TextMessageFactory::RemoveMessage);
    _messagePool->Despawn(message);
    std::erase(_messages, &message);
}

} // namespace tillside
