/*
 * Shows or hides the screen purely by moving it, without changing its active state.
 */
#include "UI/EmptyScreen.h"

#include "Static/Settings.h"

void EmptyScreen::Awake() {
    panelPos = gameObject().rectTransform();
}

void EmptyScreen::PanelInit() {
    panelPos->anchoredPosition = {0, 0};
}

void EmptyScreen::PanelDeInit() {
    panelPos->anchoredPosition = Settings::ui_init_pos;
}
