#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/RectTransform.h"
#include "platform/ui/Text.h"

// An error or confirmation panel: a title, a message, centred in its container.
class ErrorPanel : public platform::Behaviour {
public:
    platform::Ref<platform::Text> title;
    platform::Ref<platform::Text> content;
    platform::RectTransform* pos = nullptr;

    void SetErrorPanel(const std::string& title, const std::string& content);
    void OnCloseClick();

    // Open until its button is pressed; a panel pressed this frame is already on its way out.
    bool IsOpen() const;
    bool Shows(const std::string& message) const;

protected:
    void Awake() override;
};
