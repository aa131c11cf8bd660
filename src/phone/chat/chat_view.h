#pragma once

#include "core/balance/rows/asset_rows.h"
#include "core/balance/rows/phone_rows.h"
#include "engine/base/object.h"

#include <string>

namespace tillside {

class BaseButton;

// What a running chat asks of the screen that shows it. The screen answers with MessageSent once a message or photo
// is shown, and with AnswerChosen once an answer is picked, having set the thread first.
class IChatView : public virtual Object {
public:
    virtual void ShowMessage(int speakerId, ChatSpeakerPosition position, const std::string& text, int chatId) = 0;
    virtual void ShowMessageWithPhoto(int speakerId, ChatSpeakerPosition position, const PhotoConfig& photo,
                                      int chatId) = 0;
    virtual void ShowChooseContainer(const std::string& first, const std::string& second) = 0;
    virtual BaseButton* ChooseOne() const = 0;
    virtual BaseButton* ChooseTwo() const = 0;
};

} // namespace tillside
