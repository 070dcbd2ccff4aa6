#pragma once

#include <functional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

// Raises onClick when released over itself after being pressed on itself, while interactable.
class Button : public Selectable {
public:
    Event<> onClick;

    // A handler that lives as long as the button (for scene builders).
    void AddListener(std::function<void()> handler);
    // What a click does, also for code that clicks on the player's behalf: the handlers, or
    // the refusal's while the game holds the button disabled.
    void Click();

protected:
    void OnClick() override { Click(); }

private:
    std::vector<Subscription> listeners_;
};

}  // namespace platform
