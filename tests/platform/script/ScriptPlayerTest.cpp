/*
 * Plays text scripts against a small menu scene without a window and checks what the steps did, or
 * which line and reason a failure names. BuildMenu lays out buttons, labels, a scrolling list and
 * a cover; its Counter component records builds, pauses and quits in the global seen, which
 * outlives a scene restart. Read only parses a script, with the fixture's data folder as the base
 * for includes, while Play parses it and runs it on a fresh headless host. The parameterized
 * suites keep apart scripts that fail while running and scripts refused at parsing. The last tests
 * write layout snapshots to files and read them back to compare sizes, labels and covering.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend/headless/HeadlessScriptHost.h"
#include "platform/backend/sdl/WindowlessFontMetrics.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Json.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TextFile.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/script/Script.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutSnapshot.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextSize.h"
#include "support/CaseName.h"
#include "support/SceneTest.h"

namespace platform {
namespace {

constexpr int kSceneIndex = 3;
constexpr std::string_view kClicksKey = "clicks";

// What the scene saw of the application, across restarts.
struct Seen {
    int builds = 0;
    int quits = 0;
    std::vector<bool> pauses;
    std::vector<Clock::TimePoint> pauseMoments;
};
// Kept outside the scene because a restart builds a new Counter, which would lose counts held in
// the component. SetUp clears it for each test.
Seen seen;

// Counts the clicks on "开始" into a label, keeps them across a quit like a save, and shows
// "准备好了" after two seconds of game time.
class Counter : public Behaviour {
public:
    // Both must be set before Awake runs, since Awake writes through status at once. BuildMenu
    // assigns them after AddComponent, so it relies on Awake being held back until the scene has
    // been built.
    Ref<Text> status;
    Ref<Text> ready;

    void Count() {
        ++clicks_;
        Show();
    }

protected:
    void Awake() override {
        ++seen.builds;
        // Picks up the count stored by the last quit, so after a restart the label starts from the
        // saved number instead of 0.
        clicks_ = PlayerPrefs::GetInt(kClicksKey);
        Show();
    }
    void Update() override {
        // Compares game time, so the label stays empty until the script has let two seconds of
        // frames run, and from then on it is written again on every update.
        if (Time::time >= 2) {
            ready->text = "准备好了";
        }
    }
    void OnApplicationPause(bool paused) override {
        seen.pauses.push_back(paused);
        // Pushed together with the flag above, so the same index in both vectors describes the
        // same event: with one trip to the background, 0 is the pause and 1 the return.
        seen.pauseMoments.push_back(Clock::NowTimePoint());
    }
    void OnApplicationQuit() override {
        ++seen.quits;
        // This is the only place the clicks are stored, so a saved count proves that the quit
        // callback ran.
        PlayerPrefs::SetInt(kClicksKey, clicks_);
    }

private:
    void Show() { status->text = "点击 " + std::to_string(clicks_) + " 次"; }

    int clicks_ = 0;
};

// Places a rectangle by its top left corner with y counted downwards. The anchors and pivot all
// sit at the parent's top left, where y grows upwards, so y is negated: {100, 400} becomes the
// offset {100, -400}, 400 below the top edge.
GameObject& AddRect(GameObject& parent, std::string name, Vector2 topLeft, Vector2 size) {
    GameObject& object = parent.CreateChild(std::move(name));
    object.AddRectTransform({{0, 1}, {0, 1}, {0, 1}, {topLeft.x, -topLeft.y}, size});
    return object;
}

Text& AddLabel(GameObject& parent, std::string name, Vector2 topLeft, std::string text) {
    Text& label = AddRect(parent, std::move(name), topLeft, {200, 60}).AddComponent<Text>();
    label.text = std::move(text);
    return label;
}

// The label sits on a child named "Text" that fills the button. AddList looks that child up by
// name, and the layout tests use it in paths such as UI_Canvas/Menu/Start/Text, so renaming it
// breaks both.
Button& AddButton(GameObject& parent, std::string name, Vector2 topLeft, std::string label) {
    GameObject& object = AddRect(parent, std::move(name), topLeft, {200, 100});
    object.AddComponent<Image>();
    GameObject& text = object.CreateChild("Text");
    text.AddRectTransform(RectTransform::Stretch());
    text.AddComponent<Text>().text = std::move(label);
    return object.AddComponent<Button>();
}

// A list of "第1件" to "第12件", three rows in view, each named along its top edge as the
// bag names its items; a press names the entry picked.
void AddList(GameObject& menu, Text& picked) {
    // The view is 310 high and the rows are 100 apart, so at rest it holds rows 1 to 3 and the top
    // 10 of row 4.
    GameObject& view = AddRect(menu, "List", {1000, 100}, {200, 310});
    view.AddComponent<Image>();
    view.AddComponent<RectMask>();
    GameObject& content = view.CreateChild("Content");
    content.AddRectTransform(RectTransform::Stretch());
    // The content is a child of the masked view, so moving it scrolls the rows while the view's
    // rectangle keeps clipping them.
    view.AddComponent<ScrollRect>().content = &content;
    for (int row = 1; row <= 12; ++row) {
        const std::string name = "第" + std::to_string(row) + "件";
        // Row n starts at 100 * (n - 1). Its label is then cut down to a strip 30 high along the
        // top edge, so the label of row 4 runs from 300 to 330 and crosses the view's lower edge
        // at 310.
        Button& button = AddButton(content, "Row" + std::to_string(row),
                                   {0, 100.0f * static_cast<float>(row - 1)}, name);
        *button.gameObject().Find("Text")->rectTransform() = {
            {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 30}};
        // The name is captured by value because it ends with each turn of the loop. The label is
        // captured by reference and has to live as long as the buttons, which holds here as both
        // hang under the same menu.
        button.AddListener([&picked, name] { picked.text = "选了" + name; });
    }
    // Beside the last row, where the view clips it away whatever the scroll.
    AddLabel(content, "Aside", {250, 1100}, "旁注");
}

// A menu with "开始", "商店" and two "确定" buttons, a label parked off the window, a list
// that scrolls, and a full-screen cover that "商店" opens and its "关闭" shuts.
void BuildMenu(Scene& scene) {
    GameObject& canvas = scene.CreateObject("UI_Canvas");
    canvas.AddRectTransform(RectTransform::Stretch());
    canvas.AddComponent<Canvas>();
    GameObject& menu = canvas.CreateChild("Menu");
    menu.AddRectTransform(RectTransform::Stretch());
    // The counter gets an object of its own outside the canvas, so showing or hiding widgets does
    // not affect its updates.
    auto& counter = scene.CreateObject("Counter").AddComponent<Counter>();
    counter.status = AddLabel(menu, "Status", {100, 400}, "");
    counter.ready = AddLabel(menu, "Ready", {400, 400}, "");
    // With the reference width of 1920, a left edge at 2500 lies wholly outside the window, though
    // the object is active and has text.
    AddLabel(menu, "Parked", {2500, 100}, "藏起来");
    AddButton(menu, "Start", {100, 100}, "开始").AddListener([&counter] { counter.Count(); });
    Button& shop = AddButton(menu, "Shop", {400, 100}, "商店");
    // Two buttons share a label on purpose, so a click by that text is ambiguous and only a path
    // can tell them apart.
    AddButton(menu, "OkA", {100, 700}, "确定");
    AddButton(menu, "OkB", {400, 700}, "确定");
    AddList(menu, AddLabel(menu, "Picked", {1300, 100}, ""));

    // Created after Menu and under the same canvas, so it lies on top of the menu and takes the
    // presses meant for the buttons beneath.
    GameObject& cover = canvas.CreateChild("Cover");
    cover.AddRectTransform(RectTransform::Stretch());
    cover.AddComponent<Image>();
    AddLabel(cover, "Title", {800, 300}, "遮罩");
    AddButton(cover, "Close", {1500, 900}, "关闭").AddListener([&cover] {
        cover.SetActive(false);
    });
    cover.SetActive(false);
    // The listener is added last because it needs the cover, which does not exist yet when the
    // shop button is made.
    shop.AddListener([&cover] { cover.SetActive(true); });
}

// The files beside the scripts of these tests, which their include steps name.
const std::vector<std::pair<std::string, std::string>> kIncludedFiles = {
    {"shop-and-back.txt", "include steps/open-shop.txt\nclick 关闭  # and back\n"},
    {"steps/open-shop.txt", "click 商店\nexpect 遮罩"},
    {"blocked.txt", "click 商店\nclick 开始"},
    {"bad.txt", "wait 1\njump"},
    {"ends.txt", "quit"},
    {"loop.txt", "wait 1\ninclude loop.txt"},
};

class ScriptPlayerTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The record is global, so without this the counts of an earlier test would add to those
        // of the next one.
        seen = {};
        SceneManager::Register(kSceneIndex, "Menu", BuildMenu);
        std::filesystem::create_directories(dataFolder / "steps");
        for (const auto& [name, text] : kIncludedFiles) {
            // Written afresh for each test, since Parse reads the included files from disk. The
            // assertion stops the setup if a file cannot be written, rather than letting include
            // steps fail for a misleading reason.
            ASSERT_TRUE(TextFile::Replace(dataFolder / name, text));
        }
    }

    // Parses without playing, which is how the tests for refused lines show that an error arises
    // before any step runs.
    Script Read(std::string_view text) const { return Script::Parse(text, dataFolder); }

    // The host gets the way to start the game as a function, so a restart step can load the first
    // scene again. Each call makes a new host, while notes gathers the messages of every run in
    // the test.
    void Play(std::string_view text) {
        HeadlessScriptHost host(
            HeadlessRunner::kDefaultStep, [] { SceneManager::LoadScene(kSceneIndex); }, {},
            [] { return std::make_unique<WindowlessFontMetrics>(); });
        ScriptPlayer(host, notes).Play(Read(text));
    }

    std::ostringstream notes;
};

TEST_F(ScriptPlayerTest, ClicksByLabelAndByPathReadTheLabelsAndQuitAtTheEnd) {
    // The three clicks go by label, by path, and by label again once the cover has been shut. "点击
    // 2" leaves out the end of the label, so it passes only because expect looks for a part of the
    // text. There is no quit step, yet the end of the script quits once and saves the 3.
    Play(R"(expect 点击 0 次
            click 开始
            expect 点击 1 次   # a label that shows
            expect-not 点击 0 次
            click /UI_Canvas/Menu/Start
            expect 点击 2
            click 商店
            expect 遮罩
            click 关闭
            click 开始
            expect 点击 3 次)");
    EXPECT_EQ(seen.quits, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(kClicksKey), 3);
}

// The line is the one in the outer script, counted from 1, and every fragment in says has to occur
// somewhere in the message.
struct FailingScript {
    const char* name;
    const char* script;
    int line;
    std::vector<std::string> says;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the script as the
// parameter; without it a failing case would show the struct's raw bytes.
void PrintTo(const FailingScript& failing, std::ostream* out) {
    *out << failing.script;
}

class FailingScriptTest : public ScriptPlayerTest,
                          public ::testing::WithParamInterface<FailingScript> {};

TEST_P(FailingScriptTest, NamesTheLineAndWhy) {
    try {
        // The script has to get past parsing and fail while it plays. An exception of another type
        // is not caught here and fails the test as well.
        Play(GetParam().script);
        FAIL() << "the script passed";
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.line(), GetParam().line);
        const std::string message = error.what();
        EXPECT_TRUE(message.starts_with("script line " + std::to_string(GetParam().line)))
            << message;
        for (const std::string& part : GetParam().says) {
            EXPECT_NE(message.find(part), std::string::npos) << "\"" << part << "\" in " << message;
        }
    }
}

// The start of the button list that a failed click puts in its message. It stops after two
// buttons, so changing the ones further down the menu does not break the cases that use it.
const std::string kMenuButtons = R"("开始" (UI_Canvas/Menu/Start), "商店" (UI_Canvas/Menu/Shop))";

INSTANTIATE_TEST_SUITE_P(
    Steps, FailingScriptTest,
    ::testing::Values(
        FailingScript{
            "Ambiguous",
            "click 确定",
            1,
            {"2 buttons read \"确定\"", "UI_Canvas/Menu/OkA, UI_Canvas/Menu/OkB", kMenuButtons}},
        FailingScript{"NoSuchLabel",
                      "click 取消",
                      1,
                      {"no button a player can press reads \"取消\"", kMenuButtons}},
        // Under the cover only its own button can be pressed, by label or by path.
        FailingScript{"CoveredByLabel",
                      "click 商店\nclick 开始",
                      2,
                      {"UI_Canvas/Menu/Start: the widget is covered by UI_Canvas/Cover",
                       "the buttons a player can press: \"关闭\" (UI_Canvas/Cover/Close)"}},
        FailingScript{"CoveredByPath",
                      "click 商店\nclick /UI_Canvas/Menu/Start",
                      2,
                      {"covered by UI_Canvas/Cover"}},
        FailingScript{"NotAButton", "click /UI_Canvas/Menu/Status", 1, {"is not a button"}},
        FailingScript{"NoObject",
                      "click /UI_Canvas/Nothing",
                      1,
                      {"there is no object at /UI_Canvas/Nothing"}},
        FailingScript{"CoveredLabel",
                      "click 商店\nexpect 点击 0 次",
                      2,
                      {"no label that shows contains", "\"遮罩\""}},
        FailingScript{
            "ParkedLabel", "expect 藏起来", 1, {"no label that shows contains \"藏起来\""}},
        FailingScript{"ShownLabel", "expect-not 开始", 1, {"a label that shows contains \"开始\""}},
        FailingScript{
            "ScrollToNoEntry",
            "scrollto 第13件",
            1,
            {"no list a player can scroll holds a label containing \"第13件\"", "\"第1件\""}},
        FailingScript{"ScrollToCoveredList",
                      "click 商店\nscrollto 第12件",
                      2,
                      {"no list a player can scroll holds a label containing \"第12件\""}},
        FailingScript{
            "ScrollToClippedEntry",
            "scrollto 旁注",
            1,
            {"the list at UI_Canvas/Menu/List is scrolled as far as it goes", "\"第12件\""}},
        FailingScript{"WaitForTimesOut",
                      "\n# two seconds are needed\nwaitfor 准备好了 1",
                      3,
                      {"no label that shows contains \"准备好了\" after 1 s"}},
        FailingScript{"InAnIncludedFile",
                      "click 开始\ninclude blocked.txt",
                      2,
                      {"script line 2, blocked.txt line 2: ", "covered by UI_Canvas/Cover"}}),
    testsupport::CaseName());

// Like FailingScript, but with a single fragment to look for.
struct BadLine {
    const char* name;
    const char* script;
    int line;
    const char* says;
};

void PrintTo(const BadLine& bad, std::ostream* out) {
    *out << bad.script;
}

class BadLineTest : public ScriptPlayerTest, public ::testing::WithParamInterface<BadLine> {};

TEST_P(BadLineTest, IsRefusedBeforeAnythingRuns) {
    try {
        // Nothing but the parser is called, so the error cannot come from a step that was played.
        Read(GetParam().script);
        FAIL() << "the script was read";
    } catch (const ScriptError& error) {
        EXPECT_EQ(error.line(), GetParam().line);
        EXPECT_NE(std::string(error.what()).find(GetParam().says), std::string::npos)
            << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadLineTest,
    ::testing::Values(
        BadLine{"UnknownStep", "wait 1\njump", 2, "unknown step \"jump\""},
        BadLine{"ClickWithoutTarget", "click", 1, "click needs TEXT or /PATH"},
        BadLine{"ScrollToWithoutText", "scrollto", 1, "scrollto needs TEXT"},
        BadLine{"WaitWithoutNumber", "wait soon", 1, "wait takes a number of seconds"},
        BadLine{"NegativeWait", "wait -1", 1, "wait takes a number of seconds"},
        BadLine{"EndlessBackground", "background 1e400", 1, "background takes a number of seconds"},
        BadLine{"ClockBackwards", "clock 60", 1, "the clock only moves forward"},
        BadLine{"DrawnWithoutSeconds", "expect-drawn 20 31", 1, "expect-drawn takes the least"},
        BadLine{"DrawnMostBelowLeast", "expect-drawn 31 20 2", 1, "expect-drawn takes the least"},
        BadLine{"DrawnOverNoTime", "expect-drawn 20 31 0", 1, "expect-drawn takes the least"},
        BadLine{"ClockPastItsRange", "clock +3153600000\nbackground 3153600000\nclock +3153600000",
                2, "move the clock 3153600000 seconds at most in all"},
        BadLine{"RestartWithArgument", "restart now", 1, "restart takes nothing after it"},
        BadLine{"LayoutWithoutFile", "layout", 1, "layout needs FILE"},
        BadLine{"WindowWithoutHeight", "window 1280", 1, "window takes a size in whole pixels"},
        BadLine{"WindowTooSmall", "window 100x100", 1, "window takes a size in whole pixels"},
        BadLine{"WindowBelowTheLegible", "window 640x360", 1, "from 800x450"},
        BadLine{"WindowOfHalfPixels", "window 1280.5x720", 1, "window takes a size"},
        BadLine{"StepAfterQuit", "quit\n\n# done\nwait 1", 4, "nothing may follow quit (line 1)"},
        BadLine{"StepAfterAnIncludedQuit", "include ends.txt\nwait 1", 2,
                "script line 2: nothing may follow quit (line 1, ends.txt line 1)"},
        BadLine{"IncludeWithoutFile", "include", 1, "include takes a file beside the script"},
        BadLine{"IncludeFromAbove", "wait 1\ninclude steps/../../up.txt", 2,
                "include takes a file beside the script, not \"steps/../../up.txt\""},
        BadLine{"IncludeAnywhere", "include /etc/hostname", 1, "not \"/etc/hostname\""},
        BadLine{"IncludeOfNoFile", "include gone.txt", 1,
                "the included file \"gone.txt\" cannot be read"},
        BadLine{"BadLineOfAnIncludedFile", "wait 1\ninclude bad.txt", 2,
                "script line 2, bad.txt line 2: unknown step \"jump\""},
        BadLine{"IncludeOfItself", "include loop.txt", 1,
                "script line 1, loop.txt line 2: \"loop.txt\" includes itself"}),
    testsupport::CaseName());

// Needs no scene or data folder, as parsing a script without includes touches neither.
TEST(ScriptTest, ReadsArgumentsCommentsAndDefaults) {
    // A # inside a word stays in the text, as in "第#1关", while one after a space starts a comment.
    // The first line ends in \r\n to show that the carriage return does not end up in the path.
    // The doubled backslash puts a backslash and an n into the script, which the parser turns into
    // a line break.
    const auto steps = Script::Parse(
                           "click /UI_Canvas/Btn\r\n"
                           "  expect 第#1关   # the second # starts the comment\n"
                           "waitfor 等级 5\n"
                           "waitfor 准备好了\n"
                           "clock +90.5\n"
                           "click 战士\\n等级:0\n")
                           .steps();
    ASSERT_EQ(steps.size(), 6u);
    EXPECT_EQ(steps[0].action, ScriptStep::Action::ClickPath);
    // The leading slash only marks the target as a path and is not kept in the text.
    EXPECT_EQ(steps[0].text, "UI_Canvas/Btn");
    EXPECT_EQ(steps[1].text, "第#1关");
    EXPECT_EQ(steps[1].line, 2);
    EXPECT_EQ(steps[2].text, "等级");
    EXPECT_EQ(steps[2].seconds, 5);
    // Without a number waitfor takes the default limit; the 5 on the line before it does not carry
    // over.
    EXPECT_EQ(steps[3].seconds, Script::kDefaultWaitFor);
    EXPECT_EQ(steps[4].action, ScriptStep::Action::Clock);
    EXPECT_EQ(steps[4].seconds, 90.5);
    EXPECT_EQ(steps[5].text, "战士\n等级:0") << "a label of two lines";
}

TEST_F(ScriptPlayerTest, AnIncludedFilePlaysItsStepsInPlaceAndNamesTheirLines) {
    const Script script = Read("click 开始\ninclude shop-and-back.txt\nexpect 点击 1 次");
    std::vector<std::string> places;
    for (const ScriptStep& step : script.steps()) {
        places.push_back(step.Place());
    }
    EXPECT_EQ(places, (std::vector<std::string>{
                          "line 1", "line 2, shop-and-back.txt line 1, steps/open-shop.txt line 1",
                          "line 2, shop-and-back.txt line 1, steps/open-shop.txt line 2",
                          "line 2, shop-and-back.txt line 2", "line 3"}));
    // The included steps open the cover and shut it again. The second click on "开始" could not get
    // through if either had been skipped or played out of order, so a saved count of 2 shows the
    // sequence held.
    Play("click 开始\ninclude shop-and-back.txt\nclick 开始\nexpect 点击 2 次");
    EXPECT_EQ(PlayerPrefs::GetInt(kClicksKey), 2);
}

TEST_F(ScriptPlayerTest, ScrollsAListByTheWheelToAnEntryOutOfSightAndBack) {
    // Row 11's label runs from 1000 to 1030, so a view 310 high must scroll by at least 720 to
    // hold it, well past row 3's label at 200 to 230. Going back, row 2's label at 100 to 130
    // needs a scroll of 100 at most, which ends the view at 410, far above row 10 at 900.
    Play(R"(expect 第3件
            expect-not 第4件   # the view's lower edge cuts through its middle
            scrollto 第3件     # in sight already
            scrollto 第11件
            expect-not 第3件
            click 第11件
            expect 选了第11件
            scrollto 第2件
            expect-not 第10件
            click 第2件
            expect 选了第2件)");
}

TEST_F(ScriptPlayerTest, WaitsRunGameTimeUntilTheLabelShows) {
    // One second has passed when waitfor starts, and the label appears at two. The wait ends as
    // soon as it shows instead of using up its 3 seconds, so the time afterwards lies just above 2
    // and not near 4.
    Play("expect-not 准备好了\nwait 1\nexpect-not 准备好了\nwaitfor 准备好了 3\nexpect 准备好了");
    EXPECT_GE(Time::time, 2);
    EXPECT_LT(Time::time, 2.1);
}

TEST_F(ScriptPlayerTest, ClockAndBackgroundReachTheScene) {
    const auto before = Clock::NowTimePoint();
    Play("clock +3600\nbackground 600\nexpect 点击 0 次");
    // One trip to the background gives exactly a pause and a return. The comparison is asserted
    // because the lines below read both moments by index.
    ASSERT_EQ(seen.pauses, (std::vector<bool>{true, false}));
    // Exact equality holds because no frame runs between the two callbacks: the clock moves by the
    // 600 seconds alone.
    EXPECT_EQ(seen.pauseMoments[1] - seen.pauseMoments[0], std::chrono::seconds(600));
    // The clock jumped an hour before the app slept; the frames add a little.
    const double slept = std::chrono::duration<double>(seen.pauseMoments[0] - before).count();
    EXPECT_GE(slept, 3600);
    EXPECT_LT(slept, 3601);
    EXPECT_GE(Time::realtimeSinceStartup, 600);
}

TEST_F(ScriptPlayerTest, RestartQuitsWithItsSaveAndStartsTheFirstSceneAgain) {
    // The restart quits, which saves 2, and the new Counter reads that in Awake. One more click
    // makes 3, saved by the final quit. That gives two builds and two quits in all.
    Play("click 开始\nclick 开始\nrestart\nexpect 点击 2 次\nclick 开始\nquit");
    EXPECT_EQ(seen.builds, 2);
    EXPECT_EQ(seen.quits, 2);
    EXPECT_EQ(PlayerPrefs::GetInt(kClicksKey), 3);
}

TEST_F(ScriptPlayerTest, AScreenshotWithoutAWindowIsANoteNotAFailure) {
    // The expect after it shows that the script goes on past the step that could not be carried
    // out.
    Play("screenshot shot.png\nexpect 点击 0 次");
    EXPECT_EQ(notes.str(), "script line 1: no window, so no screenshot shot.png\n");
}

TEST_F(ScriptPlayerTest, FramesDrawnWithoutAWindowAreANoteAndTheTimeStillRuns) {
    // The 2.5 seconds of the step are still played although nothing is counted, so the label due
    // after two seconds shows without a wait step.
    Play("expect-drawn 20 31 2.5\nexpect 准备好了");
    EXPECT_EQ(notes.str(), "script line 1: no window, so no frames drawn to count\n");
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Returns a pointer into the snapshot's own list, or null if no widget has that path. The snapshot
// has to outlive the pointer, so callers keep it in a local variable instead of passing a
// temporary.
const LayoutSnapshot::Widget* FindWidget(const LayoutSnapshot& layout, std::string_view path) {
    for (const auto& widget : layout.widgets) {
        if (widget.path == path) {
            return &widget;
        }
    }
    return nullptr;
}

LayoutSnapshot ReadLayout(const std::filesystem::path& file) {
    const auto text = TextFile::Read(file, 1 << 20);
    EXPECT_TRUE(text) << file;
    // If the file could not be read, the failure is already recorded above, and "{}" gives the
    // parser valid JSON instead of an access to an empty optional.
    return LayoutSnapshot::FromJson(Json::parse(text.value_or("{}")));
}

TEST_F(ScriptPlayerTest, ALayoutWritesWhatShowsWhereForTheWindowSizeGiven) {
    const auto small = dataFolder / "small.json";
    const auto covered = dataFolder / "covered.json";
    // The same run is captured twice, before and after the cover opens, so the two files differ by
    // the cover and not by the window size.
    Play("window 1280x720\nlayout " + small.string() + "\nclick 商店\nlayout " + covered.string());
    EXPECT_EQ(Screen::width, 1920) << "the size before the script is back after it";

    const LayoutSnapshot layout = ReadLayout(small);
    EXPECT_EQ(layout.windowWidth, 1280);
    // 1280 of the reference width 1920, which is two thirds.
    EXPECT_FLOAT_EQ(layout.pixelScale, 2.0f / 3);
    const auto* start = FindWidget(layout, "UI_Canvas/Menu/Start/Text");
    ASSERT_NE(start, nullptr);
    // The button stands at {100, 100} and is 100 high, so these three sides share one expected
    // value, about 66.67. The width of 200 is checked apart, at about 133.33.
    for (const float side : {start->rect.x, start->rect.y, start->rect.h}) {
        EXPECT_NEAR(side, 100 * 2.0f / 3, 0.01f) << "the reference rectangle at two thirds";
    }
    EXPECT_NEAR(start->rect.w, 200 * 2.0f / 3, 0.01f);
    ASSERT_TRUE(start->label);
    EXPECT_EQ(start->label->text, "开始");
    // 28 * 2 / 3 is 18.67, rounded to 19 whole pixels.
    EXPECT_EQ(start->label->fontPixels, 19) << "28 reference pixels at two thirds";
    EXPECT_GT(start->label->drawn.w, 19) << "two characters";
    EXPECT_LT(start->label->drawn.w, start->rect.w);
    EXPECT_GE(start->label->drawn.h, 19);
    EXPECT_EQ(start->button, "UI_Canvas/Menu/Start");
    EXPECT_TRUE(start->pressable);
    EXPECT_FALSE(start->covered);
    EXPECT_EQ(FindWidget(layout, "UI_Canvas/Menu/Parked"), nullptr) << "off the window";

    const LayoutSnapshot under = ReadLayout(covered);
    // A covered widget stays in the snapshot and is only marked, unlike the parked label, which is
    // left out altogether.
    const auto* hidden = FindWidget(under, "UI_Canvas/Menu/Start/Text");
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->covered);
    EXPECT_FALSE(hidden->pressable);
    const auto* cover = FindWidget(under, "UI_Canvas/Cover");
    ASSERT_NE(cover, nullptr);
    // The flag belongs to the widget that fills the window; the title inside it is an ordinary
    // label and does not carry it.
    EXPECT_TRUE(cover->coversWindow);
    EXPECT_FALSE(FindWidget(under, "UI_Canvas/Cover/Title")->coversWindow);
}

TEST_F(ScriptPlayerTest, ALayoutMeasuresLabelsAtThePlayersTextSizeAsFarAsTheirBoxesHoldThem) {
    const auto laidOut = dataFolder / "laid-out.json";
    const auto larger = dataFolder / "larger.json";
    Play("window 1280x720\nlayout " + laidOut.string());
    // Changed between two otherwise equal runs, so differences between the files come from the
    // text size.
    TextSize::scale = 1.5f;
    Play("window 1280x720\nlayout " + larger.string());
    const LayoutSnapshot before = ReadLayout(laidOut);
    const LayoutSnapshot after = ReadLayout(larger);
    const auto* start = FindWidget(after, "UI_Canvas/Menu/Start/Text");
    ASSERT_NE(start, nullptr);
    // 28 reference pixels times 1.5 times two thirds gives 28.
    EXPECT_EQ(start->label->fontPixels, 28) << "19 px half as large again, in a box with room";
    for (const auto& widget : after.widgets) {
        if (!widget.label) {
            continue;
        }
        // Looked up by path rather than by position, so the comparison does not depend on both
        // files listing the widgets in the same order.
        const auto* was = FindWidget(before, widget.path);
        ASSERT_NE(was, nullptr) << widget.path;
        EXPECT_GE(widget.label->fontPixels, was->label->fontPixels) << widget.path;
        // No more than its box, or than it spilled already.
        EXPECT_LE(widget.label->drawn.w, std::max(widget.rect.w + 1, was->label->drawn.w))
            << widget.path;
        EXPECT_LE(widget.label->drawn.h, std::max(widget.rect.h + 1, was->label->drawn.h))
            << widget.path;
    }
}

}  // namespace
}  // namespace platform
