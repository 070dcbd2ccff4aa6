/*
 * Checks BuildDrawList, which turns a Scene and a window size into an ordered list of draw
 * commands; no pixels are drawn. The fixture holds one Scene with a tagged main camera, and its
 * helpers add sprites, canvases and images to it. Tests arrange objects, build the list, then
 * compare either the order of names or the rectangles, clips and colours of single commands. Later
 * commands lie on top of earlier ones, so the order of the list is a result in itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SpriteView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInput.h"

namespace platform {
namespace {

std::shared_ptr<Sprite> MakeSprite(std::string name, Vector2 pixels, Vector2 pivot = {0.5f, 0.5f}) {
    // The loader returns an empty image: the list needs a sprite's size and pivot, not its pixels.
    return std::make_shared<Sprite>(
        std::move(name), pixels, [] { return PixelImage{}; }, pivot);
}

// What a command shows, for comparing orders: the sprite's name, the text, or "fill".
std::vector<std::string> Names(const DrawList& list) {
    std::vector<std::string> names;
    for (const DrawCommand& command : list) {
        if (command.kind == DrawCommand::Kind::Text) {
            names.push_back(command.text);
        } else {
            names.push_back(command.sprite ? command.sprite->name() : "fill");
        }
    }
    return names;
}

class DrawListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Screen and UiInput are static and a test below changes them, so each test starts from a
        // known size and fresh input.
        Screen::width = 1920;
        Screen::height = 1080;
        UiInput::Reset();
        GameObject& camera = scene.CreateObject("Main Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<Camera>();
    }

    SpriteRenderer& AddSprite(GameObject& object, std::string name, int order = 0) {
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sprite = MakeSprite(std::move(name), {100, 100});
        renderer.sortingOrder = order;
        return renderer;
    }

    Canvas& AddCanvas(GameObject& object, RenderMode mode, int order) {
        object.AddRectTransform({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100}});
        Canvas& canvas = object.AddComponent<Canvas>();
        canvas.renderMode = mode;
        canvas.sortingOrder = order;
        return canvas;
    }

    Image& AddImage(GameObject& parent, std::string spriteName) {
        GameObject& object = parent.CreateChild(spriteName);
        object.AddRectTransform(RectTransform::Stretch());
        Image& image = object.AddComponent<Image>();
        // spriteName is moved from here, so it has to name the child object first.
        image.sprite = MakeSprite(std::move(spriteName), {10, 10});
        return image;
    }

    // At 1920x1080 the camera's 10.8 units of height make 100 px a unit.
    DrawList Build() { return BuildDrawList(scene, 1920, 1080); }

    Scene scene{"draw"};
};

TEST_F(DrawListTest, WorldUnitsSortByGroupThenInsideScreenCanvasesOnTop) {
    GameObject& hero = scene.CreateObject("Hero");
    hero.AddComponent<SortingGroup>().sortingOrder = 2;
    AddSprite(hero.CreateChild("Body"), "hero.body", 5);
    AddSprite(hero.CreateChild("Weapon"), "hero.weapon", -3);
    GameObject& heroBar = hero.CreateChild("Bar");
    AddCanvas(heroBar, RenderMode::WorldSpace, 10);
    AddImage(heroBar, "hero.bar");

    AddSprite(scene.CreateObject("Backdrop"), "backdrop", -10);
    AddSprite(scene.CreateObject("Arrow"), "arrow", 2);  // same order as the hero: later unit
    AddSprite(scene.CreateObject("Spark"), "spark", 3);

    GameObject& popup = scene.CreateObject("Popup");
    AddCanvas(popup, RenderMode::ScreenSpaceOverlay, 10);
    AddImage(popup, "popup");
    GameObject& ui = scene.CreateObject("UI_Canvas");
    AddCanvas(ui, RenderMode::ScreenSpaceOverlay, 0);
    AddImage(ui, "ui");
    GameObject& enemyBar = scene.CreateObject("EnemyBar");
    AddCanvas(enemyBar, RenderMode::WorldSpace, 1);
    AddImage(enemyBar, "enemy.bar");

    // World units come first, by order: backdrop -10, enemy.bar 1, the hero group 2, arrow 2,
    // spark 3. Orders inside the group count within it alone: weapon -3, body 5, bar 10, so
    // hero.bar stays below spark despite its 10. Screen canvases follow by their own order, ui 0
    // before popup 10, although popup was created first.
    EXPECT_EQ(Names(Build()),
              (std::vector<std::string>{"backdrop", "enemy.bar", "hero.weapon", "hero.body",
                                        "hero.bar", "arrow", "spark", "ui", "popup"}));
}

TEST_F(DrawListTest, SpritesLandThroughTheCameraMirroredBySign) {
    GameObject& unit = scene.CreateObject("Unit");
    unit.transform.localPosition = {-6.5f, 0.8f, 0};
    unit.transform.localScale = {-1, 2, 1};
    auto& renderer = unit.AddComponent<SpriteRenderer>();
    renderer.sprite = MakeSprite("unit", {100, 200}, {0.25f, 0});  // feet at the bottom

    DrawList list = Build();
    ASSERT_EQ(list.size(), 1u);
    const DrawCommand& command = list[0];
    // Pivot at window (960 - 650, 540 - 80); 1 x 4 units; mirrored, so the pivot is at 3/4.
    EXPECT_EQ(command.dest, (PixelRect{310 - 75, 460 - 400, 100, 400}));
    // 0.25 from the left becomes 0.75 once mirrored; the bottom, 0, becomes 1 because window y
    // runs downwards.
    EXPECT_EQ(command.pivot, (Vector2{0.75f, 1}));
    EXPECT_TRUE(command.flipX);
    EXPECT_FALSE(command.flipY);

    renderer.flipX = true;  // flipping a mirrored sprite shows it the right way round
    unit.transform.localRotation = 90;
    // The command reference above points into the old list, so it must not be used after this.
    list = Build();
    EXPECT_FALSE(list[0].flipX);
    // A turn of 90 in a world where y goes up is -90 in a window where y goes down.
    EXPECT_EQ(list[0].rotation, -90);
}

TEST_F(DrawListTest, ASpriteViewDrawsTheRenderersOnItsScreenInTheirOrderAndNoneInTheWorld) {
    GameObject& ui = scene.CreateObject("UI_Canvas");
    AddCanvas(ui, RenderMode::ScreenSpaceOverlay, 0).gameObject().rectTransform()->sizeDelta = {
        1920, 1080};
    AddImage(ui, "backdrop");
    GameObject& place = ui.CreateChild("Place");
    place.AddRectTransform({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 400}});
    auto& view = place.AddComponent<SpriteView>();
    view.unitsHigh = 2;  // 200 px a unit
    view.origin = {0.5f, 0};
    GameObject& figure = place.CreateChild("Figure");
    figure.AddComponent<SortingGroup>();
    AddSprite(figure.CreateChild("Body"), "body", 5).transform().localPosition = {0.5f, 1, 0};
    AddSprite(figure.CreateChild("Cape"), "cape", -1);
    AddImage(ui, "cover");

    const DrawList list = Build();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"backdrop", "cape", "body", "cover"}));
    // The view's origin at the middle of its bottom edge, window (960, 740).
    EXPECT_EQ(list[2].dest, (PixelRect{960 + 100 - 100, 740 - 200 - 100, 200, 200}));

    place.SetActive(false);
    EXPECT_EQ(Names(Build()), (std::vector<std::string>{"backdrop", "cover"}));
}

TEST_F(DrawListTest, LeavesOutWhatCannotBeSeen) {
    GameObject& ui = scene.CreateObject("UI_Canvas");
    AddCanvas(ui, RenderMode::ScreenSpaceOverlay, 0);
    AddImage(ui, "shown");
    Image& clear = AddImage(ui, "clear");
    clear.color.a = 0;
    AddImage(ui, "disabled").SetEnabled(false);
    AddImage(ui, "inactive").gameObject().SetActive(false);
    Image& empty = AddImage(ui, "empty bar");
    empty.type = Image::Type::Filled;
    // NaN compares false with every number, so a test such as fill <= 0 would let it through; it
    // must count as nothing to show.
    empty.fillAmount = std::nanf("");
    GameObject& parked = ui.CreateChild("Parked");
    parked.AddRectTransform({{0, 0}, {1, 1}, {0.5f, 0.5f}, {99999, 0}, {}});
    AddImage(parked, "parked");
    GameObject& faded = ui.CreateChild("Faded");
    faded.AddRectTransform(RectTransform::Stretch());
    // A group's alpha applies to what is below it, so the image is dropped though its own colour
    // is left alone.
    faded.AddComponent<CanvasGroup>().alpha = 0;
    AddImage(faded, "faded");
    GameObject& label = ui.CreateChild("Label");
    label.AddRectTransform(RectTransform::Stretch());
    label.AddComponent<Text>();  // no text yet
    // The view reaches 5.4 * 16 / 9 = 9.6 units to either side, so a sprite one unit wide at x =
    // 20 lies outside.
    AddSprite(scene.CreateObject("FarAway"), "far").transform().localPosition = {20, 0, 0};
    AddSprite(scene.CreateObject("NoSprite"), "none").sprite = nullptr;

    EXPECT_EQ(Names(Build()), (std::vector<std::string>{"shown"}));
}

// A list of 40 rows of one cell, 100 tall and 50 apart, each with a tag hanging 40 below it, seen
// through a view 250 tall: the cells that show, and the tag of the row just past the view's top.
TEST_F(DrawListTest, AScrolledListDrawsWhatShowsOfItsCellsAndOfWhatHangsFromThem) {
    GameObject& ui = scene.CreateObject("UI_Canvas");
    AddCanvas(ui, RenderMode::ScreenSpaceOverlay, 0).gameObject().rectTransform()->sizeDelta = {
        1920, 1080};
    GameObject& view = ui.CreateChild("View");
    view.AddRectTransform(RectTransform::Centred({}, {100, 250}));
    view.AddComponent<RectMask>();
    GameObject& content = view.CreateChild("Content");
    content.AddRectTransform(RectTransform::Stretch());
    // The content is 100 wide, room for a single cell, so each cell starts a row.
    auto& rows = content.AddComponent<GridLayoutGroup>();
    rows.cellSize = {100, 100};
    rows.spacing = {0, 50};
    for (int row = 0; row < 40; ++row) {
        GameObject& cell = content.CreateChild("Cell");
        cell.AddRectTransform(RectTransform::Centred({}, {100, 100}));
        cell.AddComponent<Image>().sprite = MakeSprite("cell" + std::to_string(row), {10, 10});
        GameObject& tag = cell.CreateChild("Tag");
        tag.AddRectTransform(RectTransform::BottomRow(-40, 40));
        tag.AddComponent<Image>().sprite = MakeSprite("tag" + std::to_string(row), {10, 10});
    }
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &content;

    // Row n covers 150n to 150n + 100 and its tag the 40 after that. The view shows 0 to 250: tag1
    // starts at 250 and merely touches the edge, so it is left out.
    EXPECT_EQ(Names(Build()), (std::vector<std::string>{"cell0", "tag0", "cell1"}));
    scroll.SetOffset(120);
    // Now 120 to 370 shows: cell0 ended at 100, but tag0 reaches 140, so a tag is judged by its
    // own bounds and not dropped with its cell.
    EXPECT_EQ(Names(Build()), (std::vector<std::string>{"tag0", "cell1", "tag1", "cell2"}));
    scroll.SetOffset(scroll.maxOffset());
    // 40 cells and 39 gaps make 5950, so the largest offset is 5700, where row 38 starts.
    EXPECT_EQ(Names(Build()), (std::vector<std::string>{"cell38", "tag38", "cell39"}));
}

TEST_F(DrawListTest, UiCommandsCarryScaledTextFillsAndTints) {
    GameObject& ui = scene.CreateObject("UI_Canvas");
    AddCanvas(ui, RenderMode::ScreenSpaceOverlay, 0);
    GameObject& bar = ui.CreateChild("Bar");
    bar.AddRectTransform({{0, 1}, {0, 1}, {0, 1}, {100, -100}, {400, 40}});
    Image& fill = bar.AddComponent<Image>();
    fill.type = Image::Type::Filled;
    fill.fillAmount = 0.25f;
    GameObject& label = ui.CreateChild("Label");
    label.AddRectTransform({{0, 1}, {0, 1}, {0, 1}, {100, -200}, {400, 60}});
    Text& text = label.AddComponent<Text>();
    text.text = "金币 1200";
    text.fontSize = 40;
    text.alignment = TextAnchor::MiddleCenter;
    text.color = {0.99f, 0.89f, 0.52f, 1};
    Button& button = label.AddComponent<Button>();

    DrawList list = BuildDrawList(scene, 1280, 720);  // two thirds of the reference size
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].kind, DrawCommand::Kind::Fill);
    // The rectangle keeps its full width and the clip cuts it to the filled quarter, 100 of 400.
    EXPECT_FLOAT_EQ(list[0].dest.w, 400 * 2.0f / 3);
    ASSERT_TRUE(list[0].clip);
    EXPECT_FLOAT_EQ(list[0].clip->w, 100 * 2.0f / 3);
    EXPECT_EQ(list[0].clip->x, list[0].dest.x);
    EXPECT_EQ(list[1].kind, DrawCommand::Kind::Text);
    EXPECT_FLOAT_EQ(list[1].fontSize, 40 * 2.0f / 3);
    EXPECT_EQ(list[1].alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(list[1].color, text.color);

    // PointerDown takes no window size, so Screen is set to the size the list is built for. The
    // label spans 66.7 to 333.3 by 133.3 to 173.3 there, so (100, 150) hits it.
    Screen::width = 1280;
    Screen::height = 720;
    UiInput::PointerDown({100, 150}, &scene);
    EXPECT_TRUE(button.isPressed());
    const Color pressed = BuildDrawList(scene, 1280, 720)[1].color;
    EXPECT_LT(pressed.r, text.color.r);
    EXPECT_EQ(pressed.a, 1);
    // Released first, so the next check sees the disabled tint without the pressed one.
    UiInput::PointerUp({100, 150}, &scene);
    button.interactable = false;
    EXPECT_LT(BuildDrawList(scene, 1280, 720)[1].color.a, 1);
    EXPECT_EQ(text.color, (Color{0.99f, 0.89f, 0.52f, 1}));  // the game's own colour is untouched
}

TEST_F(DrawListTest, SameSceneGivesTheSameList) {
    GameObject& ui = scene.CreateObject("UI_Canvas");
    AddCanvas(ui, RenderMode::ScreenSpaceOverlay, 0);
    for (int i = 0; i < 50; ++i) {
        AddImage(ui, "icon" + std::to_string(i));
        // i % 3 puts 50 sprites on three orders, so many tie and must still come out alike in both
        // builds.
        AddSprite(scene.CreateObject("Thing"), "thing" + std::to_string(i), i % 3);
    }
    const DrawList first = Build();
    EXPECT_EQ(first, Build());
    EXPECT_EQ(first.size(), 100u);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(DrawListBackgroundTest, TheCameraColourFillsTheLetterboxedViewBehindTheWorld) {
    Scene scene{"draw"};
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    // A camera left at its default colour adds no fill, as the one-command list of the mirrored
    // sprite shows, so the colour is set here to get one.
    camera.AddComponent<Camera>().backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    auto& renderer = scene.CreateObject("thing").AddComponent<SpriteRenderer>();
    renderer.sprite = std::make_shared<Sprite>("thing", Vector2{100, 100}, nullptr);

    const DrawList list = BuildDrawList(scene, 1000, 1000);

    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].kind, DrawCommand::Kind::Fill);
    EXPECT_EQ(list[0].color, (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_NEAR(list[0].dest.x, 0, 1e-3);
    // A 16:9 view 1000 wide is 562.5 high, which leaves 437.5, or 218.75 above and below.
    EXPECT_NEAR(list[0].dest.y, 218.75f, 1e-3);
    EXPECT_NEAR(list[0].dest.w, 1000, 1e-3);
    EXPECT_NEAR(list[0].dest.h, 562.5f, 1e-3);
    EXPECT_EQ(list[1].kind, DrawCommand::Kind::Sprite);
}

}  // namespace
}  // namespace platform
