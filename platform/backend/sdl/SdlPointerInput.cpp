/*
 * Translates SDL mouse, wheel and touch events into calls on UiInput's single pointer. The finger
 * that holds the pointer and the flag for a pressed left button carry over from one event to the
 * next and shut each other out, so a press always ends with the device that began it. Positions go
 * out in window pixels: the mouse's as they come, touches scaled up from fractions.
 */
#include "platform/backend/sdl/SdlPointerInput.h"

#include <SDL.h>

#include "platform/ui/UiInput.h"

namespace platform {

namespace {

Vector2 MousePoint(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

// SDL gives a touch as a fraction of the window: x 0.25 in a window 800 wide becomes 200.
Vector2 TouchPoint(const SDL_TouchFingerEvent& touch, int width, int height) {
    return {touch.x * static_cast<float>(width), touch.y * static_cast<float>(height)};
}

}  // namespace

// A pointer event returns true even when it is ignored, such as a second finger or the right
// button.
bool SdlPointerInput::Handle(const SDL_Event& event, int width, int height) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                !finger_) {
                mouseDown_ = true;
                UiInput::PointerDown(MousePoint(event.button.x, event.button.y));
            }
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && !finger_) {
                UiInput::PointerMove(MousePoint(event.motion.x, event.motion.y));
            }
            return true;
        case SDL_MOUSEBUTTONUP:
            // Tests mouseDown_ rather than finger_: a press ignored because a finger held the
            // pointer must not send a lone PointerUp when the button rises.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                mouseDown_) {
                mouseDown_ = false;
                UiInput::PointerUp(MousePoint(event.button.x, event.button.y));
            }
            return true;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID && event.wheel.y != 0) {
                int x = 0;
                int y = 0;
                SDL_GetMouseState(&x, &y);
                // A flipped wheel reports the opposite sign, so y -1 goes out as 1.
                const int flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
                UiInput::Wheel(MousePoint(x, y), static_cast<float>(event.wheel.y * flip));
            }
            return true;
        case SDL_FINGERDOWN:
            if (!finger_ && !mouseDown_) {
                finger_ = event.tfinger.fingerId;
                UiInput::PointerDown(TouchPoint(event.tfinger, width, height));
            }
            return true;
        case SDL_FINGERMOTION:
            // An empty finger_ equals no id, so moves of a finger that never got the pointer fall
            // through here.
            if (finger_ == event.tfinger.fingerId) {
                UiInput::PointerMove(TouchPoint(event.tfinger, width, height));
            }
            return true;
        case SDL_FINGERUP:
            if (finger_ == event.tfinger.fingerId) {
                finger_.reset();
                UiInput::PointerUp(TouchPoint(event.tfinger, width, height));
                // A lifted finger rests nowhere; a mouse rests where it was let go.
                UiInput::PointerLeft();
            }
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) {
                UiInput::PointerLeft();
            }
            // The window handles the rest.
            return false;
        default:
            return false;
    }
}

}  // namespace platform
