#include "game/GameSceneFixture.h"

#include "Managers/GameManager.h"
#include "Scenes/SceneSetup.h"
#include "UI/ErrorPanel.h"
#include "UI/Tip.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Text.h"

namespace testsupport {

void GameSceneFixture::SetUp() {
    SceneTest::SetUp();
    GameManager::ResetProcessValues();
    SceneSetup::RegisterAll();
}

void GameSceneFixture::TearDown() {
    SceneTest::TearDown();
    GameManager::ResetProcessValues();
}

void GameSceneFixture::StartGame() {
    runner = platform::HeadlessRunner{runner.step()};  // a quit ends the old runner's life
    platform::SceneManager::LoadScene(SceneSetup::FirstScene());
    runner.RunFrames(1);
}

std::vector<std::string> GameSceneFixture::VisibleTips() const {
    std::vector<std::string> texts;
    auto* panel = scene().Find("UI_Canvas/RemindPanel/TipPanel");
    for (Tip* tip : panel->GetComponentsInChildren<Tip>()) {
        texts.push_back(tip->content->text);
    }
    return texts;
}

std::vector<std::string> GameSceneFixture::OpenErrors() const {
    std::vector<std::string> texts;
    auto* panel = scene().Find("UI_Canvas/RemindPanel/ErrorPanel");
    for (ErrorPanel* error : panel->GetComponentsInChildren<ErrorPanel>()) {
        if (error->IsOpen()) {
            texts.push_back(error->content->text);
        }
    }
    return texts;
}

}  // namespace testsupport
