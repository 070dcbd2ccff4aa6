/*
 * Turns a click into onClick or onRefused, and keeps added listeners subscribed by storing their
 * subscriptions.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::AddListener(std::function<void()> handler) {
    listeners_.push_back(onClick.Subscribe(std::move(handler)));
}

void Button::Click() {
    if (IsInteractable()) {
        onClick.Raise();
    } else if (Refuses()) {
        onRefused.Raise();
    }
}

}  // namespace platform
