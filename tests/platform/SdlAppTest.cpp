/*
 * Runs the SDL application against a small scene and feeds it events through SDL's own queue, as
 * real input would arrive. Pushed events wait there until Frame or Run handles them; the tests
 * then look at the click count, the label, the number of presented frames and a journal of pause,
 * resume, quit and destroy calls. The fixture creates the app before the scene and releases it
 * before the base fixture is torn down.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/SdlApp.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "support/SceneTest.h"

namespace platform {
namespace {

// An exact binary fraction, so the step itself carries no rounding error.
constexpr double kStep = 1.0 / 64;

// Counts clicks and notes what the app tells it, in a journal that outlives it.
class ClickCounter : public Behaviour {
public:
    explicit ClickCounter(std::vector<std::string>& journal) : journal_(journal) {}
    int clicks = 0;

protected:
    void OnApplicationPause(bool paused) override {
        journal_.push_back(paused ? "pause" : "resume");
    }
    void OnApplicationQuit() override { journal_.push_back("quit"); }
    void OnDestroy() override { journal_.push_back("destroy"); }

private:
    std::vector<std::string>& journal_;
};

// A window on SDL's dummy driver showing a canvas with one button "UI_Canvas/Btn" and its
// counter label "UI_Canvas/Count".
class SdlAppTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        app = std::make_unique<SdlApp>(WindowOptions{"Quillmere", 1280, 720, true});
        LoadScene([this](Scene& scene) {
            GameObject& canvas = scene.CreateObject("UI_Canvas");
            canvas.AddRectTransform();
            canvas.AddComponent<Canvas>();
            GameObject& label = canvas.CreateChild("Count");
            label.AddRectTransform({{0, 1}, {0, 1}, {0, 1}, {40, -40}, {400, 60}});
            Text& text = label.AddComponent<Text>();
            text.text = "点击次数：0";
            GameObject& object = canvas.CreateChild("Btn");
            object.AddRectTransform({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 100}});
            object.AddComponent<Image>().color = {0.78f, 0.64f, 0.35f, 1};
            counter = &object.AddComponent<ClickCounter>(journal);
            // The listener outlives the locals of this builder, so it keeps its own Ref to the
            // label and reaches the counter through the fixture.
            Ref<Text> shown = text;
            object.AddComponent<Button>().AddListener(
                [this, shown] { shown->text = "点击次数：" + std::to_string(++counter->clicks); });
        });
    }
    void TearDown() override {
        app.reset();
        SceneTest::TearDown();
    }

    // Works from the laid-out rectangle at the current screen size, in window pixels, so the tests
    // need no fixed coordinates. The result is used unchecked: the scene must still hold the
    // button.
    Vector2 ButtonCentre() {
        const auto rect =
            RectLayout::WindowRect(*scene().Find("UI_Canvas/Btn"), Screen::width, Screen::height);
        return {rect->x + rect->w / 2, rect->y + rect->h / 2};
    }

    // Only queues the event; nothing reacts before the next Frame. SDL_PushEvent returns 1 when
    // the event was queued, 0 when it was filtered out and a negative value on error. A failed
    // ASSERT leaves just this helper, not the calling test.
    void PushMouse(Uint32 type, Vector2 at) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = app->window().id();
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(at.x);
        event.button.y = static_cast<int>(at.y);
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    // SDL reports fingers as fractions of the window, not as pixels, so x = 640 in a window 1280
    // wide becomes 0.5. The finger id is the same for down and up, which makes them one touch.
    void PushTouch(Uint32 type, Vector2 at) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = 7;
        event.tfinger.x = at.x / static_cast<float>(Screen::width);
        event.tfinger.y = at.y / static_cast<float>(Screen::height);
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    // SDL sends window changes as one event type and puts the kind of change in the inner event
    // field.
    void PushWindowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = app->window().id();
        event.window.event = what;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    std::vector<std::string> journal;
    std::unique_ptr<SdlApp> app;
    // Owned by the scene's button, so it is valid only while that scene lives and must not be read
    // after the quit path has run.
    ClickCounter* counter = nullptr;
};

TEST_F(SdlAppTest, ClicksAndTapsReachTheButtonAndOnlyChangedFramesArePresented) {
    EXPECT_EQ(Screen::width, 1280);
    for (int frame = 0; frame < 5; ++frame) {
        app->Frame(kStep);
    }
    EXPECT_EQ(app->renderer().presentCount(), 1u) << "a screen at rest is drawn once";

    const Vector2 centre = ButtonCentre();
    // Press and release arrive within the same frame and must still count as one full click.
    PushMouse(SDL_MOUSEBUTTONDOWN, centre);
    PushMouse(SDL_MOUSEBUTTONUP, centre);
    app->Frame(kStep);
    EXPECT_EQ(counter->clicks, 1);
    EXPECT_EQ(ReadText("UI_Canvas/Count"), "点击次数：1");

    PushTouch(SDL_FINGERDOWN, centre);
    PushTouch(SDL_FINGERUP, centre);
    app->Frame(kStep);
    EXPECT_EQ(counter->clicks, 2);

    PushMouse(SDL_MOUSEBUTTONDOWN, centre);
    // The button is 300 wide, reaching 150 to each side of its centre, so a release 400 to the
    // right lands outside it.
    PushMouse(SDL_MOUSEBUTTONUP, {centre.x + 400, centre.y});
    app->Frame(kStep);
    EXPECT_EQ(counter->clicks, 2) << "released off the button is no click";
    // One present for the first drawing and one for each of the two counted clicks; the missed
    // click changes nothing and adds none.
    EXPECT_EQ(app->renderer().presentCount(), 3u) << "one redraw per changed label";
}

TEST_F(SdlAppTest, MinimisingPausesAndClosingTheWindowTakesTheQuitPath) {
    app->Frame(kStep);
    // The repeated minimise and the lost focus must not pause again: the journal may hold one
    // pause, followed by one resume.
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    app->Frame(kStep);
    EXPECT_EQ(journal, (std::vector<std::string>{"pause", "resume"}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Run keeps this thread until the app closes, so the quit event has to be in the queue before
    // the call.
    SDL_PushEvent(&quit);
    app->Run();
    EXPECT_TRUE(app->closeRequested());
    EXPECT_EQ(SceneManager::ActiveScene(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"pause", "resume", "quit", "destroy"}))
        << "OnApplicationQuit comes before the teardown";
}

}  // namespace
}  // namespace platform
