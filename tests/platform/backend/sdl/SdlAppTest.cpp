/*
 * Drives a whole SdlApp through SDL's own event queue. A test pushes events, runs a frame that
 * takes them in, and then reads the label, the journal, the frame plan or the count of presents.
 * The fixture opens the app first and loads a scene with one button and one label into it; the
 * listener on the button ties the two together. A second fixture swaps that app for one that
 * remembers its window, so that closing and reopening can stand for a restart.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend/sdl/SdlApp.h"
#include "platform/backend/sdl/SdlScriptHost.h"
#include "platform/core/FrameRate.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/script/Script.h"
#include "platform/script/ScriptPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/WindowSize.h"
#include "support/SceneTest.h"

namespace platform {
namespace {

// A power of two, which a double holds exactly, so adding up steps gathers no rounding error.
constexpr double kStep = 1.0 / 64;

// Counts clicks and notes what the app tells it, in a journal that outlives it.
class ClickCounter : public Behaviour {
public:
    explicit ClickCounter(std::vector<std::string>& journal) : journal_(journal) {}
    // Raised by the listener the fixture puts on the button, not by this component itself.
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

// Writes the frame number into a label, so that every frame is drawn.
class FrameNumber : public Behaviour {
public:
    Ref<Text> label;

protected:
    void Update() override { label->text = std::to_string(Time::frameCount); }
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
            // The listener runs long after this loading function has returned, so it takes its own
            // copy of the reference to the label instead of capturing a local by reference.
            Ref<Text> shown = text;
            object.AddComponent<Button>().AddListener(
                [this, shown] { shown->text = "点击次数：" + std::to_string(++counter->clicks); });
        });
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the app was made after the base fixture was set up, so it goes
        // before the base is torn down.
        app.reset();
        SceneTest::TearDown();
    }

    // Takes the rectangle from the layout at the current screen size, so it holds for whatever
    // size the window has. The button sits in the middle, which at 1280x720 gives (640, 360).
    Vector2 ButtonCentre() {
        const auto rect =
            RectLayout::WindowRect(*scene().Find("UI_Canvas/Btn"), Screen::width, Screen::height);
        return {rect->x + rect->w / 2, rect->y + rect->h / 2};
    }

    // Only queues the event; nothing sees it until the app next runs a frame.
    void PushMouse(Uint32 type, Vector2 at) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = app->window().id();
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(at.x);
        event.button.y = static_cast<int>(at.y);
        // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on failure, so anything but 1 fails. The ASSERT leaves this helper only;
        // the calling test goes on.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    void PushTouch(Uint32 type, Vector2 at) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = 7;
        // SDL gives finger positions as fractions of the window, not pixels: x 640 on a screen
        // 1280 wide goes in as 0.5.
        event.tfinger.x = at.x / static_cast<float>(Screen::width);
        event.tfinger.y = at.y / static_cast<float>(Screen::height);
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    void PushWindowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = app->window().id();
        event.window.event = what;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    std::vector<std::string> journal;
    std::unique_ptr<SdlApp> app;
    // Points into the loaded scene, so it must not be read once the scene is torn down, as it is
    // after Run.
    ClickCounter* counter = nullptr;
};

TEST_F(SdlAppTest, ClicksAndTapsReachTheButtonAndOnlyChangedFramesArePresented) {
    EXPECT_EQ(Screen::width, 1280);
    // The first frame presents; the other four build the same picture and must be skipped.
    for (int frame = 0; frame < 5; ++frame) {
        app->Frame(kStep);
    }
    EXPECT_EQ(app->renderer().presentCount(), 1u) << "a screen at rest is drawn once";

    const Vector2 centre = ButtonCentre();
    // Press and release are both queued before one frame, so a click shorter than a frame must
    // still count. Looking only at the button's state at the end of the frame would miss it.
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
    // The button is 300 wide, so 400 to the right of its centre lies well past its edge.
    PushMouse(SDL_MOUSEBUTTONUP, {centre.x + 400, centre.y});
    app->Frame(kStep);
    EXPECT_EQ(counter->clicks, 2) << "released off the button is no click";
    // One present for the screen at rest and one for each of the two counted clicks. The abandoned
    // press changes no text, so it adds none.
    EXPECT_EQ(app->renderer().presentCount(), 3u) << "one redraw per changed label";
}

TEST_F(SdlAppTest, MinimisingPausesAndClosingTheWindowTakesTheQuitPath) {
    app->Frame(kStep);
    // All four events are handled in one frame. The second minimise and the lost focus find the
    // app already paused and must not tell the game again, yet the pause itself must be told even
    // though the resume follows in the same frame.
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    app->Frame(kStep);
    EXPECT_EQ(journal, (std::vector<std::string>{"pause", "resume"}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The quit event is already queued, which is what lets Run come back.
    app->Run();
    EXPECT_TRUE(app->closeRequested());
    EXPECT_EQ(SceneManager::ActiveScene(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"pause", "resume", "quit", "destroy"}))
        << "OnApplicationQuit comes before the teardown";
}

TEST_F(SdlAppTest, AnUnseenWindowTicksSlowlyAndDrawsNothingUntilItShowsAgain) {
    // Read while the window still shows, since the display's rate depends on the machine; the end
    // of the test expects the same rate back.
    const int rate = app->plan().framesPerSecond;
    app->Frame(kStep);
    const auto presented = app->renderer().presentCount();
    Text& label = *scene().Find("UI_Canvas/Count")->GetComponent<Text>();

    // Nothing shows the window between the two rounds, so the second hides one that is already
    // minimised. That is why both a shown and a restored event follow the loop.
    for (const Uint8 hiding : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN}) {
        PushWindowEvent(hiding);
        app->Frame(kStep);
        EXPECT_EQ(app->plan(), (FramePlan{FramePlan::kUnseenRate, false}));
        const std::uint64_t frames = Time::frameCount;
        // The frame number makes the text differ each round. With an unchanged label the renderer
        // would skip the present anyway, and the check below would prove nothing.
        label.text = "点击次数：" + std::to_string(frames);
        app->Frame(kStep);
        EXPECT_EQ(Time::frameCount, frames + 1) << "the game still ticks";
        EXPECT_EQ(app->renderer().presentCount(), presented) << "a changed label is not drawn";
    }
    PushWindowEvent(SDL_WINDOWEVENT_SHOWN);
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    app->Frame(kStep);
    EXPECT_EQ(app->plan(), (FramePlan{rate, true}));
    // Two label changes went undrawn, but coming back costs a single present, which shows the
    // latest text.
    EXPECT_EQ(app->renderer().presentCount(), presented + 1) << "drawn again once it shows";
}

TEST_F(SdlAppTest, TheGamesCapLimitsTheRateOfAShownWindow) {
    const int display = app->plan().framesPerSecond;
    // The plan follows the cap at once, with no frame run in between. The smaller rate is expected
    // because the display itself may be slower than 30.
    FrameRate::cap = 30;
    EXPECT_EQ(app->plan(), (FramePlan{std::min(display, 30), true}));
    FrameRate::cap = 0;
    EXPECT_EQ(app->plan().framesPerSecond, display);
}

// A cap far below the display's rate, so that a loaded machine still tells the two apart.
TEST_F(SdlAppTest, AScriptPlayedInTheWindowKeepsTheGamesCap) {
    scene().CreateObject("Ticker").AddComponent<FrameNumber>().label =
        scene().Find("UI_Canvas/Count")->GetComponent<Text>();
    // Joins the fixture's own listener on the button, so one click both counts and lowers the cap.
    scene().Find("UI_Canvas/Btn")->GetComponent<Button>()->AddListener([] { FrameRate::cap = 10; });
    SdlScriptHost host(*app, [] {});
    std::ostringstream notes;
    // The second range, 4 to 11, lies wholly below the first, 20 to 62, so no single rate meets
    // both: the click must really lower the rate, and playing a script must not override the cap.
    // Empty notes mean the script had nothing to complain about.
    ScriptPlayer(host, notes)
        .Play(Script::Parse("expect-drawn 20 62 1\n"
                            "click /UI_Canvas/Btn   # as 省电模式 does\n"
                            "expect-drawn 4 11 1"));
    EXPECT_EQ(notes.str(), "");
}

// A player's window, which keeps its place in the data folder, instead of the fixture's.
class RememberedWindowTest : public SdlAppTest {
protected:
    // The old app is destroyed before the new one is built. Assigning straight from make_unique
    // would build the second while the first was still alive.
    void Reopen() {
        app.reset();
        app = std::make_unique<SdlApp>(WindowOptions{.hidden = true, .remember = true});
    }
    // Runs a frame as well, so the switch has been handled by the time this returns.
    void PressF11() {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.windowID = app->window().id();
        event.key.keysym.sym = SDLK_F11;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        app->Frame(kStep);
    }
};

TEST_F(RememberedWindowTest, ThePlaceSizeAndFullscreenOutliveARestart) {
    // The fixture's own app was opened without `remember`, so it is replaced before anything is
    // checked.
    Reopen();
    EXPECT_FALSE(WindowState::Load(WindowState::File())) << "a first run has nothing kept";
    SDL_SetWindowPosition(&app->window().window(), 40, 30);
    SDL_SetWindowSize(&app->window().window(), 800, 500);
    const WindowState windowed{40, 30, 800, 500, false};
    EXPECT_EQ(app->window().state(), windowed);

    PressF11();
    EXPECT_TRUE(app->window().fullscreen());
    SDL_Rect display{};
    ASSERT_EQ(SDL_GetDisplayBounds(0, &display), 0) << SDL_GetError();
    EXPECT_EQ(Screen::width, display.w) << "the UI is laid out for the window filling the display";
    EXPECT_EQ(Screen::height, display.h);
    // While fullscreen, the state must go on giving the windowed place and size. If it gave the
    // display's size instead, leaving fullscreen would have no 800x500 to go back to.
    WindowState filling = windowed;
    filling.fullscreen = true;
    EXPECT_EQ(app->window().state(), filling) << "the size out of fullscreen is kept";
    EXPECT_EQ(WindowState::Load(WindowState::File()), filling) << "F11 is kept at once";

    // From here on the new app knows only what the file holds: it opens fullscreen, and F11 must
    // still find the place and size the first app had as a window.
    app->Quit();
    Reopen();
    EXPECT_TRUE(app->window().fullscreen());
    PressF11();
    EXPECT_FALSE(app->window().fullscreen());
    EXPECT_EQ(app->window().state(), windowed);
    EXPECT_EQ(Screen::width, 800) << "and for the window again";
    app->Quit();
    EXPECT_EQ(WindowState::Load(WindowState::File()), windowed);
}

TEST_F(SdlAppTest, TheWindowKeepsTheSmallestSizeTheUiReadsAt) {
    // Smaller than the least size both ways, so width and height must each be raised.
    SDL_SetWindowSize(&app->window().window(), 640, 360);
    app->Frame(kStep);
    EXPECT_EQ(app->window().state().width, WindowSize::kLeastWidth);
    EXPECT_EQ(app->window().state().height, WindowSize::kLeastHeight);
}

TEST_F(RememberedWindowTest, AWindowLeftOnADisplayThatIsGoneOpensOnTheMainOne) {
    const std::vector<ScreenArea> displays = SdlWindow::Displays();
    ASSERT_FALSE(displays.empty());
    // Saved before Reopen, because the place is read when the window opens. Three display widths
    // to the right lies off a lone display.
    ASSERT_TRUE(
        (WindowState{displays.front().width * 3, 0, 960, 540, false}).Save(WindowState::File()));
    Reopen();
    const ScreenArea& main = displays.front();
    // The size is kept and only the place changes, to the centre of the first display. On one of
    // 1024x768 at the origin, 960x540 would open at (32, 114).
    EXPECT_EQ(app->window().state(),
              (WindowState{main.x + (main.width - 960) / 2, main.y + (main.height - 540) / 2, 960,
                           540, false}));
}

}  // namespace
}  // namespace platform
