#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiInput.h"

namespace platform {

// A 1920x1080 window with one screen canvas "UI_Canvas", and no pointer pressed.
class UiCanvasFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::width = 1920;
        Screen::height = 1080;
        UiInput::Forget();
        canvas = &scene.CreateObject("UI_Canvas");
        canvas->AddRectTransform();
        canvas->AddComponent<Canvas>();
    }

    // A child with its upper left corner at `topLeft` in window pixels.
    GameObject& AddRect(GameObject& parent, std::string name, Vector2 topLeft, Vector2 size) {
        GameObject& object = parent.CreateChild(std::move(name));
        object.AddRectTransform({{0, 1}, {0, 1}, {0, 1}, {topLeft.x, -topLeft.y}, size});
        return object;
    }

    Scene scene{"ui"};
    GameObject* canvas = nullptr;
};

}  // namespace platform
