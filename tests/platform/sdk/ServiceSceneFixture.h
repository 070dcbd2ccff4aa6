#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/sdk/ServiceCanvas.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiInput.h"
#include "support/SceneTest.h"

namespace platform {

// A running scene that stands for the game's: one canvas "UI_Canvas" covered wall to wall by the
// button "GameBtn", so a test sees whether a service's panel lies above the game. The game clock
// is stopped, since the services run on real time only.
class ServiceSceneFixture : public testsupport::SceneTest {
protected:
    static constexpr double kLatency = 0.3;

    void SetUp() override {
        SceneTest::SetUp();
        UiInput::Reset();
        LoadScene([](Scene& scene) {
            GameObject& canvas = scene.CreateObject("UI_Canvas");
            canvas.AddRectTransform();
            canvas.AddComponent<Canvas>().sortingOrder = 100;
            GameObject& cover = canvas.CreateChild("GameBtn");
            cover.AddRectTransform(RectTransform::Stretch());
            cover.AddComponent<Image>();
            cover.AddComponent<Button>();
        });
        runner.RunFrames(1);
        Time::timeScale = 0;
    }

    static std::string ServicePath(const std::string& path) {
        return std::string(ServiceCanvas::kName) + "/" + path;
    }
};

}  // namespace platform
