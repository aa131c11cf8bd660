/*
 * Turns SDL events into posts on Input, with positions already converted to Screen pixels by the
 * display. Translate is the way in: it sorts events by type and hands mouse positions to
 * MoveMouse, touches to TrackFinger and keys to TranslateKey. The list of fingers is the only
 * state kept between events, and it serves pinching alone, since a single finger presses and moves
 * through the mouse events.
 */
#include "engine/input/window_input.h"

#include "engine/graphics/display.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"

#include <SDL_events.h>

#include <algorithm>

namespace tillside {
namespace {

// One notch of the wheel counts as two fingers moving apart by this share of the screen's height.
constexpr float WheelNotch = 0.05f;

// Counts on Key listing A to Z, Digit0 to Digit9 and F1 to F12 in unbroken runs, as SDL's codes
// do: SDLK_c lies 2 after SDLK_a, so it gives Key::C. A key inserted into a run would shift those
// behind it.
Key KeyAfter(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

Key ToKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z)
        return KeyAfter(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9)
        return KeyAfter(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return KeyAfter(Key::F1, code - SDLK_F1);
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_TAB: return Key::Tab;
    case SDLK_SPACE: return Key::Space;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Key::Control;
    default: return Key::None;
    }
}

// Only the keys that edit a text repeat: a held Escape must not close one window after another.
void TranslateKey(const SDL_KeyboardEvent& event) {
    const Key key = ToKey(event.keysym.sym);
    const bool repeats = key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right;
    // A release carries no repeat mark, so it gets through for every known key and none stays
    // held.
    if (key != Key::None && (!event.repeat || repeats))
        Input::Current().PostKey(key, event.state == SDL_PRESSED);
}

} // namespace

void WindowInput::Translate(const SDL_Event& event) {
    Input& input = Input::Current();
    switch (event.type) {
    // The first finger arrives as the mouse too.
    case SDL_MOUSEMOTION: MoveMouse(event.motion.which, event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            // The move goes first, so that the press or release lands where the click was.
            MoveMouse(event.button.which, event.button.x, event.button.y);
            input.PostPointerButton(event.button.state == SDL_PRESSED);
        }
        break;
    // On a screen 1000 pixels high, one notch gives 0.05 * 1000 = 50 pixels.
    case SDL_MOUSEWHEEL: input.PostPinch(event.wheel.preciseY * WheelNotch * Screen::GetSize().Y); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: TrackFinger(event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: TranslateKey(event.key); break;
    case SDL_TEXTINPUT: input.PostText(event.text.text); break;
    default: break;
    }
}

void WindowInput::MoveMouse(uint32_t device, int x, int y) const {
    // Aims at the middle of a window pixel: in a window 100 wide, x = 0 becomes 0.005 and x = 99
    // becomes 0.995.
    const Vec2 size = _display.GetWindowSize();
    const Vec2 fractions{(static_cast<float>(x) + 0.5f) / size.X, (static_cast<float>(y) + 0.5f) / size.Y};
    Input::Current().PostPointerMove(_display.ToScreen(fractions),
                                     device == SDL_TOUCH_MOUSEID ? PointerKind::Finger : PointerKind::Mouse);
}

void WindowInput::TrackFinger(const SDL_TouchFingerEvent& event) {
    const Vec2 position = _display.ToScreen({event.x, event.y});
    const auto finger = std::ranges::find(_fingers, event.fingerId, &Finger::Id);
    if (finger == _fingers.end()) {
        // A finger that was not seen coming down is ignored.
        if (event.type == SDL_FINGERDOWN)
            _fingers.push_back({event.fingerId, position});
    } else if (event.type == SDL_FINGERUP) {
        _fingers.erase(finger);
    } else {
        // Measured before the position changes: fingers 200 pixels apart that end up 230 apart
        // post 30. Lifting a finger posts nothing, so a third one moving up into the first two
        // causes no jump.
        const float before = GetFingerSpread();
        finger->Position = position;
        if (_fingers.size() >= 2)
            Input::Current().PostPinch(GetFingerSpread() - before);
    }
    Input::Current().SetTwoFingersDown(_fingers.size() >= 2);
}

float WindowInput::GetFingerSpread() const {
    return _fingers.size() >= 2 ? (_fingers[0].Position - _fingers[1].Position).Length() : 0;
}

} // namespace tillside
