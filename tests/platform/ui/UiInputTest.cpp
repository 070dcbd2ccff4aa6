/*
 * Sends presses, drags and releases at window points, or a press named by object path, into a
 * scene of canvases and checks which button answers. SetUp builds one button with a click counter,
 * and the tests add siblings, canvases, covers or locks around it. The scene is handed to each
 * pointer call, while the press in progress is held by UiInput between PointerDown and PointerUp,
 * so the order of those calls matters. A press by path that cannot be made comes back as an
 * exception, whose text is checked too.
 */
#include <gtest/gtest.h>

#include "UiCanvasFixture.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiInput.h"
#include "support/CaseName.h"

namespace platform {
namespace {

// A screen canvas "UI_Canvas" with a 200x100 button "Panel/Btn" whose upper left corner is at
// window (100, 100), labelled "确定".
class UiInputTest : public UiCanvasFixture {
protected:
    // The base must run first: it creates the canvas that the panel hangs from.
    void SetUp() override {
        UiCanvasFixture::SetUp();
        panel = &canvas->CreateChild("Panel");
        // Stretched over the canvas, the panel shares its upper left corner, so positions given to
        // AddRect for the panel's children are still window pixels.
        panel->AddRectTransform(RectTransform::Stretch());
        button = &AddButton(*panel, "Btn", {100, 100});
        GameObject& label = button->gameObject().CreateChild("Text");
        label.AddRectTransform(RectTransform::Stretch());
        label.AddComponent<Text>().text = "确定";
        clicks = 0;
        subscription = button->onClick.Subscribe([this] { ++clicks; });
    }

    // A 200x100 button with its upper left corner at `topLeft` in window pixels.
    Button& AddButton(GameObject& parent, std::string name, Vector2 topLeft) {
        GameObject& object = AddRect(parent, std::move(name), topLeft, {200, 100});
        // A ray cast finds the Image; the Button on the same object takes the press.
        object.AddComponent<Image>();
        return object.AddComponent<Button>();
    }

    // No move comes between press and release, so two different points test where each half of a
    // click lands.
    void Click(Vector2 down, Vector2 up) {
        UiInput::PointerDown(down, &scene);
        UiInput::PointerUp(up, &scene);
    }

    GameObject* panel = nullptr;
    Button* button = nullptr;
    int clicks = 0;
    Subscription subscription;
};

TEST_F(UiInputTest, PressingByPathClicksOnceAndLabelsReadBack) {
    PressButton("UI_Canvas/Panel/Btn", &scene);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ReadText("UI_Canvas/Panel/Btn/Text", &scene), "确定");
    // A press by path includes the release, so the button is not left held down.
    EXPECT_FALSE(button->isPressed());
}

struct EdgeCase {
    const char* name;
    Vector2 point;
    bool inside;
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test beside the one UiInputTest already has.
class HalfOpenEdgeTest : public UiInputTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(HalfOpenEdgeTest, LeftAndTopEdgesBelongToTheButtonRightAndBottomDoNot) {
    Click(GetParam().point, GetParam().point);
    EXPECT_EQ(clicks, GetParam().inside ? 1 : 0);
}

// The button covers x from 100 up to but not including 300, and y from 100 up to but not including
// 200. So 299.5 hits and 300 misses, and of two buttons side by side only one takes a point on
// their shared edge.
INSTANTIATE_TEST_SUITE_P(Edges, HalfOpenEdgeTest,
                         ::testing::Values(EdgeCase{"UpperLeftCorner", {100, 100}, true},
                                           EdgeCase{
                                               "JustInsideTheLowerRight", {299.5f, 199.5f}, true},
                                           EdgeCase{"RightEdge", {300, 150}, false},
                                           EdgeCase{"BottomEdge", {150, 200}, false},
                                           EdgeCase{"JustLeftOfTheLeftEdge", {99.5f, 150}, false},
                                           EdgeCase{"JustAboveTheTopEdge", {150, 99.5f}, false}),
                         testsupport::CaseName());

TEST_F(UiInputTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    Click({150, 150}, {500, 500});  // pressed inside, released outside
    Click({500, 500}, {150, 150});  // pressed outside, released inside
    EXPECT_EQ(clicks, 0);

    UiInput::PointerDown({150, 150}, &scene);
    EXPECT_TRUE(button->isPressed());
    // Leaving the button does not cancel the press; where the pointer is at the release decides.
    // Going out to (900, 900) and back to (160, 160) still makes one click.
    UiInput::PointerMove({900, 900}, &scene);
    UiInput::PointerMove({160, 160}, &scene);  // back inside before the release
    UiInput::PointerUp({160, 160}, &scene);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(UiInputTest, LaterSiblingAndHigherCanvasAreOnTop) {
    // Covers x 150 to 350 and y 150 to 250, so it shares (160, 160) with the first button, while
    // (110, 110) lies in the first alone.
    Button& above = AddButton(*panel, "Above", {150, 150});
    int aboveClicks = 0;
    above.AddListener([&] { ++aboveClicks; });
    Click({160, 160}, {160, 160});
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(clicks, 0);
    Click({110, 110}, {110, 110});  // only the first button there
    EXPECT_EQ(clicks, 1);

    // A canvas created later but sorted lower stays below; a higher one covers both.
    GameObject& lower = scene.CreateObject("Lower");
    lower.AddRectTransform();
    lower.AddComponent<Canvas>().sortingOrder = -1;
    Button& underneath = AddButton(lower, "Under", {150, 150});
    int underClicks = 0;
    underneath.AddListener([&] { ++underClicks; });
    GameObject& higher = scene.CreateObject("Higher");
    higher.AddRectTransform();
    higher.AddComponent<Canvas>().sortingOrder = 5;
    // There is no Button here: a plain Image over the whole window, even a partly see-through one,
    // is enough to keep a press from what lies under it.
    GameObject& dimmer = higher.CreateChild("Dim");
    dimmer.AddRectTransform(RectTransform::Stretch());
    dimmer.AddComponent<Image>().color = {0, 0, 0, 0.6f};

    Click({160, 160}, {160, 160});
    EXPECT_EQ(aboveClicks, 1);  // the dimming layer swallows it
    EXPECT_EQ(underClicks, 0);
    // Pressing by path respects covers as well: it throws rather than click a button the pointer
    // could not reach.
    EXPECT_THROW(PressButton("UI_Canvas/Panel/Above", &scene), std::runtime_error);
    // With the dimmer inactive the press falls to Above, and still not through it to Under.
    dimmer.SetActive(false);
    Click({160, 160}, {160, 160});
    EXPECT_EQ(aboveClicks, 2);
    EXPECT_EQ(underClicks, 0);
}

TEST_F(UiInputTest, ScreenCanvasCoversWorldCanvasWhateverTheOrder) {
    // The orders are set against the expected outcome, -100 for the screen canvas and 100 for the
    // world one, so the test passes only if the render mode outweighs the order.
    canvas->GetComponent<Canvas>()->sortingOrder = -100;
    GameObject& camera = scene.CreateObject("Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<Camera>();
    GameObject& worldCanvas = scene.CreateObject("WorldCanvas");
    worldCanvas.AddRectTransform({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1920, 1080}});
    Canvas& world = worldCanvas.AddComponent<Canvas>();
    world.renderMode = RenderMode::WorldSpace;
    world.sortingOrder = 100;
    GameObject& full = worldCanvas.CreateChild("Everything");
    full.AddRectTransform(RectTransform::Stretch());
    full.AddComponent<Image>();
    Button& worldButton = full.AddComponent<Button>();
    int worldClicks = 0;
    worldButton.AddListener([&] { ++worldClicks; });

    Click({150, 150}, {150, 150});
    EXPECT_EQ(clicks, 1);
    // Clear of the screen button, this press reaches the world canvas. A worldClicks of 1 after
    // both presses also shows that the first did not go to both buttons.
    Click({900, 900}, {900, 900});
    EXPECT_EQ(worldClicks, 1);
}

TEST_F(UiInputTest, HiddenOrLockedButtonsTakeNoInput) {
    // One way to shut the button off and the step that takes it back, so that no entry of the
    // table affects the next.
    struct Lock {
        const char* what;
        std::function<void()> apply;
        std::function<void()> undo;
    };
    // The group sits on the panel, not on the button, so its lock has to work on descendants.
    CanvasGroup& group = panel->AddComponent<CanvasGroup>();
    RectTransform& rect = *panel->rectTransform();
    const Lock locks[] = {
        {"inactive", [&] { button->gameObject().SetActive(false); },
         [&] { button->gameObject().SetActive(true); }},
        {"not interactable", [&] { button->interactable = false; },
         [&] { button->interactable = true; }},
        {"disabled", [&] { button->SetEnabled(false); }, [&] { button->SetEnabled(true); }},
        {"parked",
         [&] {
             // Moves the panel and the button with it, whose left edge goes from 100 to 100099,
             // far beyond the 1920 pixel window.
             rect.anchoredPosition = {99999, 0};
         },
         [&] {
             rect.anchoredPosition = {0, 0};
         }},
        {"group not interactable", [&] { group.interactable = false; },
         [&] { group.interactable = true; }},
    };
    for (const Lock& lock : locks) {
        SCOPED_TRACE(lock.what);
        lock.apply();
        Click({150, 150}, {150, 150});
        EXPECT_EQ(clicks, 0);
        lock.undo();
        // The same press must work once the lock is undone; without this check, a press that
        // missed for some other reason would pass as locked.
        Click({150, 150}, {150, 150});
        EXPECT_EQ(clicks, 1);
        clicks = 0;
    }
}

TEST_F(UiInputTest, ButtonLockedWhilePressedDoesNotClick) {
    UiInput::PointerDown({150, 150}, &scene);
    // Being interactable at the press is not enough: the release looks again.
    button->interactable = false;
    UiInput::PointerUp({150, 150}, &scene);
    EXPECT_EQ(clicks, 0);
}

// A player presses what they see: a button the game holds disabled takes the press once the game
// listens for it, to say why, and still does nothing of its own.
TEST_F(UiInputTest, ADisabledButtonThatTellsWhyTakesThePressInsteadOfClicking) {
    int refusals = 0;
    button->interactable = false;
    Click({150, 150}, {150, 150});
    EXPECT_EQ(refusals, 0) << "no one listens: the press is swallowed";

    button->AddRefusalListener([&] { ++refusals; });
    Click({150, 150}, {150, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(refusals, 1);
    // Reached and clickable are separate questions: the press gets to the button, so WhyNotReached
    // is empty, while WhyNotClickable still has a reason.
    EXPECT_FALSE(WhyNotReached(*button));
    EXPECT_TRUE(WhyNotClickable(*button));
    // Does not throw although interactable is false, because a refusal listener is there to take
    // the press. The count goes from 1 by pointer to 2 by path and 3 by Click().
    PressButton("UI_Canvas/Panel/Btn", &scene);
    button->Click();
    EXPECT_EQ(refusals, 3) << "a press by path and a click in code say why too";

    Click({150, 150}, {450, 450});
    EXPECT_EQ(refusals, 3) << "released elsewhere";
    CanvasGroup& group = panel->AddComponent<CanvasGroup>();
    group.interactable = false;
    Click({150, 150}, {150, 150});
    EXPECT_EQ(refusals, 3) << "a panel that takes no presses keeps its buttons quiet";
    group.interactable = true;

    button->interactable = true;
    Click({150, 150}, {150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(refusals, 3);
}

// The fill dims, the caption and edges turn grey; each keeps its own colour once enabled again.
TEST_F(UiInputTest, ADisabledWidgetGreysItsPartsAndEnabledItShowsTheirOwnColours) {
    Text& caption = *button->gameObject().Find("Text")->GetComponent<Text>();
    caption.color = {1, 0.9f, 0.5f, 0.8f};
    button->greyedParts.emplace_back(&caption);
    Image& fill = *button->GetComponent<Image>();
    button->LinkTint();

    button->interactable = false;
    // Grey replaces red, green and blue but keeps the caption's alpha of 0.8, so a translucent
    // part stays as translucent as it was.
    EXPECT_EQ(caption.drawColor(), (Color{0.5f, 0.5f, 0.5f, 0.8f}));
    EXPECT_EQ(fill.drawColor(), button->disabledColor);
    button->interactable = true;
    EXPECT_EQ(caption.drawColor(), caption.color);
    EXPECT_EQ(fill.drawColor(), Color::White());
}

TEST_F(UiInputTest, PressButtonSaysWhyItCannotPress) {
    GameObject& cover = panel->CreateChild("Cover");
    // Spans (0, 0) to (400, 400), which takes in all of Btn and none of the buttons at y 500.
    // Created after Btn, it lies on top, and it stays inactive until the table is done so that
    // each path fails for its own reason.
    cover.AddRectTransform({{0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 400}});
    cover.AddComponent<Image>();
    cover.SetActive(false);
    panel->CreateChild("Plain").AddRectTransform();
    Button& locked = AddButton(*panel, "Locked", {500, 500});
    locked.interactable = false;
    Button& off = AddButton(*panel, "Off", {800, 500});
    off.gameObject().SetActive(false);
    AddButton(*panel, "Parked", {99999, 0});

    struct Failure {
        const char* path;
        const char* reason;
    };
    const Failure failures[] = {
        {"UI_Canvas/Panel/Missing", "no object at this path"},
        {"UI_Canvas/Panel/Plain", "no Button"},
        {"UI_Canvas/Panel/Off", "inactive"},
        {"UI_Canvas/Panel/Locked", "not interactable"},
        {"UI_Canvas/Panel/Parked", "outside the window"},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.path);
        try {
            PressButton(failure.path, &scene);
            // Reached only if PressButton returned without throwing; the failure is recorded and
            // the loop goes on to the next path.
            ADD_FAILURE() << "pressed";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(failure.path), std::string::npos);
            EXPECT_NE(std::string(error.what()).find(failure.reason), std::string::npos)
                << error.what();
        }
    }

    cover.SetActive(true);
    try {
        // The button itself is fit to press, so the cover is the one obstacle, and the message
        // names it by its full path.
        PressButton("UI_Canvas/Panel/Btn", &scene);
        ADD_FAILURE() << "pressed through the cover";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("covered by UI_Canvas/Panel/Cover"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(clicks, 0);
    // Panel has no Text of its own, only one further down at Btn/Text, and ReadText does not
    // search for it: the path must name the object that holds the Text.
    EXPECT_THROW(ReadText("UI_Canvas/Panel", &scene), std::runtime_error);
}

}  // namespace
}  // namespace platform
