/*
 * Fills a message panel and moves it to its anchored origin. Closing destroys the object, after
 * which Shows is false for every message.
 */
#include "UI/ErrorPanel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

void ErrorPanel::Awake() {
    pos = gameObject().rectTransform();
}

void ErrorPanel::SetErrorPanel(const std::string& titleText, const std::string& contentText) {
    platform::Log::Debug(contentText);
    title->text = titleText;
    content->text = contentText;
    // pos stays null until Awake has run; the texts are set either way.
    if (pos) {
        pos->anchoredPosition = {0, 0};
    }
}

void ErrorPanel::OnCloseClick() {
    platform::Destroy(gameObject());
}

bool ErrorPanel::IsOpen() const {
    return !gameObject().destroyRequested();
}

bool ErrorPanel::Shows(const std::string& message) const {
    return IsOpen() && content && content->text == message;
}
