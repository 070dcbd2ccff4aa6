/*
 * Exercises sliders, toggles, layout groups and borders on a live canvas: a test sets a value,
 * sends a pointer event or arranges children, then reads back rectangles, states and the values
 * listeners heard. RectOf answers in canvas space with y upwards, while pointer positions and draw
 * commands are in window pixels with y downwards; at 1920x1080 the two differ only by that flip.
 * After Destroy, a Tick comes before the checks that the object is gone.
 */
#include <gtest/gtest.h>

#include "UiCanvasFixture.h"

#include <cmath>
#include <tuple>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/ui/Border.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace platform {
namespace {

class UiWidgetTest : public UiCanvasFixture {
protected:
    // Dereferences without a check, so the object must lie under a canvas.
    UiRect RectOf(const GameObject& object) { return *RectLayout::CanvasSpaceRect(object); }
};

class SliderTest : public UiWidgetTest {
protected:
    void SetUp() override {
        UiWidgetTest::SetUp();
        // The track gives 1000 pixels to the range 0 to 100, so a value step of 1 is 10 pixels,
        // counted from window x 100.
        GameObject& track = AddRect(*canvas, "Volume", {100, 100}, {1000, 40});
        track.AddComponent<Image>();
        slider = &track.AddComponent<Slider>();
        slider->minValue = 0;
        slider->maxValue = 100;
        GameObject& fill = track.CreateChild("Fill");
        fill.AddRectTransform(RectTransform::Stretch());
        fill.AddComponent<Image>();
        GameObject& handle = track.CreateChild("Handle");
        // Anchored to the track's left edge over its full height and 20 wide; the slider has to
        // move it along from there.
        handle.AddRectTransform({{0, 0}, {0, 1}, {0.5f, 0.5f}, {}, {20, 0}});
        slider->fillRect = &fill;
        slider->handleRect = &handle;
        // Added last, so that raised holds only what the tests themselves cause.
        slider->AddListener([this](float value) { raised.push_back(value); });
    }

    Slider* slider = nullptr;
    std::vector<float> raised;
};

TEST_F(SliderTest, ValueIsClampedRoundedAndAnnouncedOnlyOnChange) {
    struct Step {
        float set;
        bool whole;
        float value;
    };
    // The steps run on one slider, so each starts from the value the one before it left. The
    // second 35 raises nothing, and neither does 13.2, which rounds to the 13 already there. NaN
    // is ignored and leaves 42.5. Nine steps thus raise six values.
    const Step steps[] = {
        {35, false, 35},   {35, false, 35},       {150, false, 100},
        {-5, false, 0},    {12.4f, true, 12},     {12.6f, true, 13},
        {13.2f, true, 13}, {42.5f, false, 42.5f}, {std::nanf(""), false, 42.5f},
    };
    for (const Step& step : steps) {
        slider->wholeNumbers = step.whole;
        slider->SetValue(step.set);
        EXPECT_FLOAT_EQ(slider->value(), step.value) << step.set;
    }
    EXPECT_EQ(raised, (std::vector<float>{35, 100, 0, 12, 13, 42.5f}));

    // Changes the value without telling the listener, so the count stays at 6.
    slider->SetValueWithoutNotify(70);
    EXPECT_FLOAT_EQ(slider->value(), 70);
    EXPECT_EQ(raised.size(), 6u);
}

TEST_F(SliderTest, FillAndHandleFollowTheValue) {
    slider->SetValue(25);
    const UiRect track = RectOf(slider->gameObject());
    const UiRect fill = RectOf(*slider->fillRect);
    EXPECT_FLOAT_EQ(fill.x, track.x);
    EXPECT_FLOAT_EQ(fill.w, 250);
    // 25 of 100 is a quarter of the 1000 pixel track. The handle is placed by its centre, so half
    // of its 20 pixels reaches past the end of the fill.
    EXPECT_FLOAT_EQ(RectOf(*slider->handleRect).center().x, track.x + 250);

    // A screen may take the handle away; the fill still follows.
    Destroy(*slider->handleRect);
    // Once this Tick has followed Destroy, handleRect reads as empty although the test did not
    // reset it, and SetValue must cope with that.
    scene.Tick(0.125f);
    EXPECT_FALSE(slider->handleRect);
    slider->SetValue(60);
    EXPECT_FLOAT_EQ(RectOf(*slider->fillRect).w, 600);
}

TEST_F(SliderTest, DraggingMovesTheValueAcrossTheTrack) {
    slider->wholeNumbers = true;
    // (600 - 100) / 1000 = 0.5 of the track, so the press alone sets 50 before any move.
    UiInput::PointerDown({600, 120}, &scene);  // halfway along
    EXPECT_FLOAT_EQ(slider->value(), 50);
    UiInput::PointerMove({850, 400}, &scene);  // dragging may leave the track
    EXPECT_FLOAT_EQ(slider->value(), 75);
    // Past the right end the value stops at the maximum instead of growing with the pointer.
    UiInput::PointerMove({5000, 400}, &scene);
    EXPECT_FLOAT_EQ(slider->value(), 100);
    UiInput::PointerUp({5000, 400}, &scene);
    UiInput::PointerMove({100, 120}, &scene);  // released: no longer follows
    EXPECT_FLOAT_EQ(slider->value(), 100);
    // One notice for each change: the release and the move after it add none.
    EXPECT_EQ(raised, (std::vector<float>{50, 75, 100}));
}

TEST_F(UiWidgetTest, ToggleGroupKeepsOneOn) {
    ToggleGroup& group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::vector<bool>> heard(3);
    for (int i = 0; i < 3; ++i) {
        GameObject& object =
            AddRect(*canvas, "Tab" + std::to_string(i), {100.0f + 300 * i, 100}, {200, 80});
        object.AddComponent<Image>();
        GameObject& mark = object.CreateChild("Check");
        mark.AddRectTransform(RectTransform::Stretch());
        Toggle& toggle = object.AddComponent<Toggle>();
        toggle.graphic = Ref<Graphic>(&mark.AddComponent<Image>());
        // The starting state is set before the toggle has a group or a listener, so no entry lands
        // in heard during the setup.
        toggle.SetIsOnWithoutNotify(i == 0);
        toggle.SetGroup(&group);
        // i is captured by value because it changes with the loop; heard is captured by reference
        // and already has its three lists.
        toggle.AddListener(
            [&heard, i](bool on) { heard[static_cast<std::size_t>(i)].push_back(on); });
        toggles.push_back(&toggle);
    }
    auto states = [&] {
        return std::vector<bool>{toggles[0]->isOn(), toggles[1]->isOn(), toggles[2]->isOn()};
    };

    // Turning Tab2 on makes the group turn Tab0 off, and each hears its own change once. The
    // enabled flag of the check mark follows the state.
    PressButton("UI_Canvas/Tab2", &scene);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(heard[0], (std::vector<bool>{false}));
    EXPECT_EQ(heard[2], (std::vector<bool>{true}));
    EXPECT_FALSE(toggles[0]->graphic->enabled());
    EXPECT_TRUE(toggles[2]->graphic->enabled());

    PressButton("UI_Canvas/Tab2", &scene);  // the one that is on stays on
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(heard[2].size(), 1u);

    // Only with this set does pressing the toggle that is on switch it off and leave the group
    // with none.
    group.allowSwitchOff = true;
    PressButton("UI_Canvas/Tab2", &scene);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(group.AnyTogglesOn());

    toggles[1]->SetIsOn(true);
    // allowSwitchOff permits none on, not two: turning the first on switches the second off again.
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[0]}));

    // The toggle destroyed here is the one that is on, so the group must stop counting it.
    Destroy(toggles[0]->gameObject());
    scene.Tick(1.0 / 64);
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(UiWidgetTest, VerticalLayoutStacksActiveChildren) {
    GameObject& list = AddRect(*canvas, "Tips", {100, 100}, {400, 600});
    VerticalLayoutGroup& layout = list.AddComponent<VerticalLayoutGroup>();
    // The four values are left, right, top and bottom.
    layout.padding = {10, 10, 20, 0};
    layout.spacing = 5;
    layout.childAlignment = TextAnchor::UpperCenter;
    std::vector<GameObject*> rows;
    for (float height : {50.0f, 30.0f, 40.0f}) {
        GameObject& row = list.CreateChild("Row");
        // The offset of 333 is far from the expected place, so Arrange must replace it rather than
        // add to it.
        row.AddRectTransform({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {333, 333}, {200, height}});
        rows.push_back(&row);
    }
    // An inactive row takes up neither its height nor a gap, so the third row follows the first
    // directly.
    rows[1]->SetActive(false);
    layout.Arrange();

    const UiRect box = RectOf(list);
    const float top = box.y + box.h;
    // Between paddings of 10 the middle is at 200, so a row 200 wide starts at 100. Downwards come
    // 20 of padding and 50 of height, then for the third row a gap of 5 and its own 40.
    EXPECT_EQ(RectOf(*rows[0]), (UiRect{box.x + 100, top - 20 - 50, 200, 50}));
    EXPECT_EQ(RectOf(*rows[2]), (UiRect{box.x + 100, top - 20 - 50 - 5 - 40, 200, 40}));

    // With its width controlled, a row fills 400 - 10 - 10 = 380. Aligned low with a bottom
    // padding of 0, the stack ends with its last row on the lower edge of the box.
    layout.childControlWidth = true;
    layout.childAlignment = TextAnchor::LowerLeft;
    layout.Arrange();
    EXPECT_EQ(RectOf(*rows[2]), (UiRect{box.x + 10, box.y, 380, 40}));
}

TEST_F(UiWidgetTest, HorizontalLayoutPlacesItsMembersSideBySide) {
    GameObject& window = AddRect(*canvas, "Window", {100, 100}, {1000, 100});
    GameObject& title = AddRect(window, "Title", {10, 10}, {300, 40});
    HorizontalLayoutGroup& row = window.AddComponent<HorizontalLayoutGroup>();
    row.spacing = 40;
    row.childAlignment = TextAnchor::MiddleCenter;
    std::vector<GameObject*> buttons;
    for (float width : {260.0f, 100.0f, 200.0f}) {
        GameObject& button = window.CreateChild("Button");
        // Anchors in the upper right and an offset of 333 would put the buttons elsewhere; the
        // layout has to override both.
        button.AddRectTransform({{1, 1}, {1, 1}, {0.5f, 0.5f}, {333, 333}, {width, 80}});
        buttons.push_back(&button);
        row.members.emplace_back(&button);
    }
    const UiRect titleBefore = RectOf(title);
    row.Arrange();
    // 260 + 100 + 200 and two gaps of 40 make 640, centred in 1000 across and 100 down; the
    // title, no member, stays where it was put.
    const UiRect box = RectOf(window);
    EXPECT_EQ(RectOf(title), titleBefore);
    // The row starts at (1000 - 640) / 2 = 180, then come 180 + 260 + 40 = 480 and 480 + 100 + 40
    // = 620. Vertically, (100 - 80) / 2 = 10 is left on either side.
    EXPECT_EQ(RectOf(*buttons[0]), (UiRect{box.x + 180, box.y + 10, 260, 80}));
    EXPECT_EQ(RectOf(*buttons[1]), (UiRect{box.x + 480, box.y + 10, 100, 80}));
    EXPECT_EQ(RectOf(*buttons[2]), (UiRect{box.x + 620, box.y + 10, 200, 80}));

    // A hidden button leaves no gap; the others close up from the left edge.
    buttons[1]->SetActive(false);
    row.padding = {30, 0, 0, 0};
    row.childAlignment = TextAnchor::LowerLeft;
    row.Arrange();
    // The left padding puts the first button at 30, and the third follows at 30 + 260 + 40 = 330.
    EXPECT_EQ(RectOf(*buttons[0]), (UiRect{box.x + 30, box.y, 260, 80}));
    EXPECT_EQ(RectOf(*buttons[2]), (UiRect{box.x + 330, box.y, 200, 80}));
}

TEST_F(UiWidgetTest, GridFillsRowsAndRunsBeforeEachRaycast) {
    GameObject& bag = AddRect(*canvas, "Bag", {0, 0}, {560, 400});
    GridLayoutGroup& grid = bag.AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 100};
    grid.spacing = {10, 10};
    grid.padding = {30, 0, 0, 0};
    EXPECT_EQ(grid.ColumnCount(560), 4);  // 530 px hold 4 cells and 3 gaps; a fifth needs 540
    // Caps the row below the four cells that would fit, so the five slots go three in the first
    // row and two in the second.
    grid.constraintCount = 3;
    std::vector<GameObject*> slots;
    for (int i = 0; i < 5; ++i) {
        GameObject& slot = bag.CreateChild("Slot" + std::to_string(i));
        slot.AddRectTransform();
        slot.AddComponent<Image>();
        slots.push_back(&slot);
    }
    // No explicit Arrange: the ray cast lays the grid out first.
    EXPECT_EQ(UiInput::Raycast({30 + 2 * 110 + 50, 110 + 50}, &scene), nullptr);  // no 6th slot
    // (190, 160) is the middle of the second cell in the second row, which is slot 4. One column
    // further right the ray found nothing, since the bag itself has no Image.
    EXPECT_EQ(UiInput::Raycast({30 + 110 + 50, 110 + 50}, &scene), slots[4]->GetComponent<Image>());
    // Third column, so 30 + 2 * 110 = 250 from the left; first row, so the lower edge is 100 below
    // the canvas top.
    EXPECT_EQ(RectOf(*slots[2]), (UiRect{30 + 220, 1080 - 100, 100, 100}));
}

TEST_F(UiWidgetTest, ABorderIsOfWholePixelsAndEvenOnEverySideAtAnyScale) {
    // At a place and size that fall between pixels at every scale below.
    GameObject& frame = AddRect(*canvas, "Frame", {101.3f, 57.7f}, {333.3f, 121.1f});
    // Two canvas pixels scale to about 1.33 in the 1280 wide window, 1.07 at 1024 and 0.83 at 800;
    // each has to come out as one whole pixel, neither blurred nor lost.
    frame.AddComponent<Border>().thickness = 2;
    for (const auto& [width, height, edge] :
         {std::tuple{1920, 1080, 2.0f}, {1280, 720, 1.0f}, {1024, 768, 1.0f}, {800, 450, 1.0f}}) {
        const DrawList list = BuildDrawList(scene, width, height);
        // A frame with nothing but a Border draws four commands, in the order top, bottom, left,
        // right. ASSERT ends the test before the indexing below if the count differs.
        ASSERT_EQ(list.size(), 4u) << width;
        const PixelRect& top = list[0].dest;
        const PixelRect& bottom = list[1].dest;
        const PixelRect& left = list[2].dest;
        const PixelRect& right = list[3].dest;
        for (const DrawCommand& command : list) {
            for (const float side :
                 {command.dest.x, command.dest.y, command.dest.w, command.dest.h}) {
                EXPECT_EQ(side, std::round(side)) << width << ": on the pixel grid";
            }
        }
        EXPECT_EQ(top.h, edge) << width;
        EXPECT_EQ(bottom.h, edge) << width;
        EXPECT_EQ(left.w, edge) << width;
        EXPECT_EQ(right.w, edge) << width;
        // y grows downwards here, so top.y + top.h is the lower edge of the top row. The sides run
        // from there to the upper edge of the bottom row, which leaves the corners to the rows and
        // covers them once.
        EXPECT_EQ(left.y, top.y + top.h) << width << ": the sides meet the rows, no gap";
        EXPECT_EQ(left.y + left.h, bottom.y) << width;
        EXPECT_EQ(right.x + right.w, top.x + top.w) << width;
    }
}

}  // namespace
}  // namespace platform
