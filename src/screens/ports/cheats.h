#pragma once

#include "engine/base/object.h"
#include "engine/frame/time.h"

namespace tillside {

// The cheats that have a button.
class ICheats : public virtual Object {
public:
    // A game that runs fast goes back to normal; any other takes this speed.
    static void CheckTimeScale(float value) { Time::SetScale(Time::GetScale() > 1 ? 1 : value); }

    virtual void AddSoft() = 0;
    virtual void AddHard() = 0;
    virtual void AddTokens() = 0;
    virtual void AddExp() = 0;
    virtual void OpenAllCardChars() = 0;
    virtual void TestWrongPayment() = 0;
};

} // namespace tillside
