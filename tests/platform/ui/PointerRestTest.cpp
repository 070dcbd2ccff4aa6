#include <gtest/gtest.h>

#include "UiCanvasFixture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRest.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMetrics.h"
#include "platform/ui/UiInput.h"

namespace platform {
namespace {

// Every character a square of the pixel size, every line 1.25 of it high.
class SquareMetrics : public TextMetrics {
public:
    TextExtent Measure(const std::string& text, int pixelSize, int /*wrapWidth*/) override {
        if (text.empty()) {
            return {};
        }
        const auto lines = 1 + std::ranges::count(text, '\n');
        return {static_cast<int>(text.size()) * pixelSize,
                static_cast<int>(std::lround(static_cast<double>(lines) * pixelSize * 1.25))};
    }
};

// A 400x100 cell "Cell" at window (100, 100) that says what it is, and a 400x300 label of three
// lines at (100, 300) with a hint for each line but the last.
class PointerRestTest : public UiCanvasFixture {
protected:
    void SetUp() override {
        UiCanvasFixture::SetUp();
        Time::Reset();
        GameObject& cell = AddRect(*canvas, "Cell", {100, 100}, {400, 100});
        cell.AddComponent<Image>();
        cell.AddComponent<Hint>().text = "钻石：珍贵的货币";
        GameObject& value = AddRect(cell, "Value", {100, 100}, {200, 50});
        value.AddComponent<Text>().raycastTarget = false;

        GameObject& list = AddRect(*canvas, "List", {100, 300}, {400, 300});
        Text& label = list.AddComponent<Text>();
        label.text = "攻击\n防御\n命中";
        label.fontSize = 40;
        Hint& hint = list.AddComponent<Hint>();
        hint.text = "属性";
        hint.lines = {"攻击说明", "防御说明", ""};
    }

    static void Pass(double seconds) { Time::BeginFrame(seconds); }
    std::optional<std::string> TextAt(Vector2 point) {
        const auto told = PointerRest::HintAt(point, &scene);
        return told ? std::optional(told->text) : std::nullopt;
    }
};

TEST_F(PointerRestTest, APointerRestsOnceStillLongEnoughAndNoMoreOnceItMovesOrLeaves) {
    EXPECT_FALSE(PointerRest::Current()) << "no pointer yet";
    UiInput::PointerMove({200, 150}, &scene);
    Pass(PointerRest::restSeconds / 2);
    EXPECT_FALSE(PointerRest::Current());
    UiInput::PointerMove({203, 152}, &scene);  // a hand's tremor
    Pass(PointerRest::restSeconds / 2);
    const auto rest = PointerRest::Current();
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->point, (Vector2{200, 150}));

    UiInput::PointerMove({300, 150}, &scene);
    EXPECT_FALSE(PointerRest::Current()) << "moved on";
    Pass(PointerRest::restSeconds);
    ASSERT_TRUE(PointerRest::Current());
    EXPECT_GT(PointerRest::Current()->number, rest->number) << "a new rest";

    UiInput::PointerLeft();
    Pass(PointerRest::restSeconds);
    EXPECT_FALSE(PointerRest::Current());
}

// A touch has no hover: a finger held still is the long press that shows the same hint, and a
// lifted finger rests nowhere.
TEST_F(PointerRestTest, AFingerHeldStillRestsAndAPressStartsANewRest) {
    UiInput::PointerMove({200, 150}, &scene);
    Pass(PointerRest::restSeconds);
    const auto hovered = PointerRest::Current();
    ASSERT_TRUE(hovered);

    UiInput::PointerDown({200, 150}, &scene);
    EXPECT_FALSE(PointerRest::Current()) << "what lies there may change with the press";
    Pass(PointerRest::restSeconds);
    ASSERT_TRUE(PointerRest::Current());
    EXPECT_GT(PointerRest::Current()->number, hovered->number);
    EXPECT_EQ(TextAt(PointerRest::Current()->point), "钻石：珍贵的货币");
    UiInput::PointerUp({200, 150}, &scene);
    UiInput::PointerLeft();
    Pass(PointerRest::restSeconds);
    EXPECT_FALSE(PointerRest::Current());
}

TEST_F(PointerRestTest, TheHintAboveTheTopmostGraphicTellsAndACoverHidesIt) {
    const auto cell = PointerRest::HintAt({200, 150}, &scene);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->text, "钻石：珍贵的货币") << "the value label takes no pointer: the cell does";
    EXPECT_EQ(cell->about, (PixelRect{100, 100, 400, 100}));
    EXPECT_FALSE(TextAt({700, 150})) << "nothing there";

    GameObject& cover = AddRect(*canvas, "Cover", {0, 0}, {1920, 1080});
    cover.AddComponent<Image>();
    EXPECT_FALSE(TextAt({200, 150})) << "a dimming layer has nothing to say";
    cover.AddComponent<Button>();
    cover.AddComponent<Hint>().text = "关闭";
    EXPECT_EQ(TextAt({200, 150}), "关闭");
}

// Lines of 50 px: 40 px text, 1.25 high, from the label's top.
TEST_F(PointerRestTest, EachLineOfALabelTellsItsOwnOnceTheTextCanBeMeasured) {
    EXPECT_EQ(TextAt({150, 320}), "属性") << "no measures: the label's own";

    SquareMetrics metrics;
    metrics.MakeLoaded();
    struct Case {
        float y;
        std::optional<std::string> told;
    };
    for (const Case& c : {Case{310, "攻击说明"}, Case{349, "攻击说明"}, Case{351, "防御说明"},
                          Case{420, std::nullopt}, Case{500, std::nullopt}}) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(TextAt({150, c.y}), c.told);
    }
    const auto second = PointerRest::HintAt({150, 360}, &scene);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->about, (PixelRect{100, 350, 400, 50})) << "the line, not the label";
}

TEST_F(PointerRestTest, DestroyedMeasuresAreNoLongerUsed) {
    {
        SquareMetrics metrics;
        metrics.MakeLoaded();
        EXPECT_EQ(TextMetrics::Loaded(), &metrics);
    }
    EXPECT_EQ(TextMetrics::Loaded(), nullptr);
}

}  // namespace
}  // namespace platform
