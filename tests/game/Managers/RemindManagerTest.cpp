/*
 * Shows tips, gain notices, error panels and confirmations in a small scene and checks what the
 * player can read and press. BuildNotifiedScene makes the canvas, the notification layer, the
 * music and the manager; Open loads that scene, runs its first frame and returns the manager. The
 * tests then ask for notices, let real time pass or press buttons, and read the children of the
 * container for that kind of notice. A pressed panel is gone only after another frame, so a frame
 * is run before panels are counted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Managers/MusicManager.h"
#include "Managers/NotificationNames.h"
#include "Managers/RemindManager.h"
#include "Managers/SignInMessages.h"
#include "Scenes/NotificationLayer.h"
#include "Scenes/SoundObjects.h"
#include "Scenes/UiParts.h"
#include "Static/Layout.h"
#include "UI/ErrorPanel.h"
#include "UI/Tip.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/backend/sdl/WindowlessFontMetrics.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/MinorProtectionService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutSnapshot.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiDriver.h"
#include "support/LayoutCheck.h"
#include "support/SceneTest.h"

namespace {

using platform::GameObject;
using platform::Scene;

// Each kind of notice has its own container, so counting its children never mixes tips with
// panels.
constexpr const char* kTipPanel = "UI_Canvas/RemindPanel/TipPanel";
constexpr const char* kGetItemPanel = "UI_Canvas/RemindPanel/GetItemPanel";
constexpr const char* kErrorPanel = "UI_Canvas/RemindPanel/ErrorPanel";
constexpr const char* kDeterminePanel = "UI_Canvas/RemindPanel/DeterminePanel";

// A scene with the UI canvas, its notification layer, the music and the manager, as both game
// scenes have them.
void BuildNotifiedScene(Scene& scene, int placedTips) {
    GameObject& canvas = scene.CreateObject("UI_Canvas");
    canvas.tag = "UI_Canvas";
    canvas.AddRectTransform(platform::RectTransform::Stretch());
    canvas.AddComponent<platform::Canvas>();
    GameObject& layer = NotificationLayer::Build(canvas);
    // These go in before the manager is created and stand for tips already laid out in a scene.
    for (int i = 0; i < placedTips; ++i) {
        platform::Resources::Instantiate("Prefabs/Tip", layer.Find("TipPanel"));
    }
    // A screen button where tips appear, to tell what a notice lets through.
    GameObject& under = scene.CreateObject("ScreenBtn", &canvas);
    under.AddRectTransform(
        platform::RectTransform::Pinned(platform::RectPoint::upperCenter, {0, -10}, {400, 30}));
    under.AddComponent<platform::Image>();
    under.AddComponent<platform::Button>();
    // First among the canvas's children, so the notification layer lies over it. Placed last, the
    // button would be on top and no panel could block it.
    under.SetSiblingIndex(0);

    MusicManager& music = SoundObjects::Build(scene);
    // A quarter of a second with no samples: long enough to be found playing straight after a
    // press, with no sound file needed.
    music.gameObject().Find("ButtonClick")->GetComponent<platform::AudioSource>()->clip =
        std::make_shared<platform::AudioClip>("click", 0.25,
                                              [] { return std::vector<std::int16_t>{}; });
    // Added last, so the layer, the placed tips and the music already exist when the manager is
    // created.
    scene.CreateObject("RemindManager").AddComponent<RemindManager>();
}

// Goes through the current MusicManager, so a scene must be loaded. Ask right after the press,
// because the clip lasts only 0.25 seconds.
bool ClickSounding() {
    return MusicManager::instance->buttonClick->isPlaying();
}

class RemindManagerTest : public testsupport::SceneTest {
protected:
    // The prefabs must be registered before a scene is built, since BuildNotifiedScene may
    // instantiate a tip. Tests that want another confirmation template register theirs after this.
    void SetUp() override {
        SceneTest::SetUp();
        NotificationLayer::RegisterPrefabs();
    }

    // Loads a new scene each time, so a loop that calls it starts every round with an empty pool
    // and no panels. References taken from an earlier scene must not be used afterwards. The
    // single frame lets the manager start before the test speaks to it.
    RemindManager& Open(int placedTips = 0) {
        LoadScene([placedTips](Scene& scene) { BuildNotifiedScene(scene, placedTips); });
        runner.RunFrames(1);
        return *RemindManager::instance;
    }

    // The path must exist, as the result of Find is dereferenced unchecked.
    GameObject& Container(const char* path) { return *scene().Find(path); }

    // Hidden tips stay in the container for reuse, so only active children count. Texts come in
    // child order, which for a reused tip is its old place and not the order of showing.
    std::vector<std::string> VisibleTipTexts(const char* container) {
        std::vector<std::string> texts;
        for (GameObject* child : Container(container).children()) {
            if (child->activeSelf()) {
                texts.push_back(child->GetComponent<Tip>()->content->text);
            }
        }
        return texts;
    }

    // Takes a path relative to one object, so it can read either of two panels that share a name.
    static std::string Label(GameObject& object, const char* path) {
        return object.Find(path)->GetComponent<platform::Text>()->text;
    }
    // What the error panels say, from the bottom of the stack up.
    std::vector<std::string> ErrorContents() {
        std::vector<std::string> contents;
        for (GameObject* panel : Container(kErrorPanel).children()) {
            contents.push_back(Label(*panel, "Window/Content"));
        }
        return contents;
    }
};

TEST_F(RemindManagerTest, TipsShowTogetherHideAfterTwoSecondsAndAreReused) {
    RemindManager& remind = Open();

    remind.TipShow("金币不足", false, true);
    runner.RunRealSeconds(0.5);
    remind.TipShow("背包已满", false, true);
    EXPECT_EQ(VisibleTipTexts(kTipPanel), (std::vector<std::string>{"金币不足", "背包已满"}));

    // The first tip is now 2 + 1/64 seconds old and the second 1.5 + 1/64. The extra 1/64 carries
    // the clock just past the two-second limit, and binary floating point holds it exactly.
    runner.RunRealSeconds(1.5 + 1.0 / 64);
    EXPECT_EQ(VisibleTipTexts(kTipPanel), (std::vector<std::string>{"背包已满"}));
    runner.RunRealSeconds(0.5);
    EXPECT_TRUE(VisibleTipTexts(kTipPanel).empty());

    // Both tips are hidden by now, so the third text goes into the first of them and nothing new
    // is created.
    remind.TipShow("已装备", false, true);
    ASSERT_EQ(remind.tip_List.size(), 2u);
    EXPECT_EQ(Container(kTipPanel).children().size(), 2u);
    EXPECT_TRUE(remind.tip_List[0]->gameObject().activeSelf());
    EXPECT_EQ(platform::ReadText(std::string(kTipPanel) + "/Tip/Body/Content"), "已装备");
}

TEST_F(RemindManagerTest, TipsPlacedInTheSceneAreHiddenAtStartAndUsedFirst) {
    RemindManager& remind = Open(2);
    EXPECT_TRUE(VisibleTipTexts(kTipPanel).empty());
    EXPECT_EQ(remind.tip_List.size(), 2u);

    // Two texts use up the two placed tips; only the third needs a new one.
    remind.TipShow("一", false, true);
    remind.TipShow("二", false, true);
    EXPECT_EQ(Container(kTipPanel).children().size(), 2u);
    remind.TipShow("三", false, true);
    EXPECT_EQ(Container(kTipPanel).children().size(), 3u);
    EXPECT_EQ(VisibleTipTexts(kTipPanel), (std::vector<std::string>{"一", "二", "三"}));
}

TEST_F(RemindManagerTest, ATipAskedForBeforeTheFirstFrameIsShownAndPooledOnce) {
    // Open is not used here because it would run the first frame, and the tip has to be asked for
    // before that.
    LoadScene([](Scene& scene) { BuildNotifiedScene(scene, 1); });
    RemindManager& remind = *RemindManager::instance;
    remind.TipShow("加载中", false, true);
    runner.RunFrames(1);

    // The manager's start must not hide a tip already showing, nor enter the placed one in the
    // pool a second time.
    EXPECT_EQ(remind.tip_List.size(), 1u);
    EXPECT_EQ(VisibleTipTexts(kTipPanel), (std::vector<std::string>{"加载中"}));
}

// A full row takes no more tips: a new text goes into the tip shown longest ago, and its two
// seconds begin again.
TEST_F(RemindManagerTest, BeyondAFullRowTheOldestVisibleTipsAreReusedAndRestarted) {
    RemindManager& remind = Open();
    const std::size_t abreast = NotificationNames::tipsAbreast;
    std::vector<std::string> old;
    for (std::size_t i = 0; i < abreast; ++i) {
        old.push_back("旧" + std::to_string(i));
        remind.TipShow(old.back(), false, true);
    }
    // One second separates old from new, so their ends can be told apart below.
    runner.RunRealSeconds(1);
    // Shown in one frame: the second must not land on the tip the first just took.
    remind.TipShow("新0", false, true);
    remind.TipShow("新1", false, true);

    EXPECT_EQ(remind.tip_List.size(), abreast);
    EXPECT_EQ(Container(kTipPanel).children().size(), abreast);
    std::vector<std::string> shown{"新0", "新1"};
    // The two new texts sit where the first two old ones were, because a reused tip keeps its
    // place in the row. The + 2 needs a row of at least two.
    shown.insert(shown.end(), old.begin() + 2, old.end());
    EXPECT_EQ(VisibleTipTexts(kTipPanel), shown);

    // The old tips are 2.5 seconds old and gone, while the reused ones have had 1.5 seconds since
    // they were taken over.
    runner.RunRealSeconds(1.5);
    EXPECT_EQ(VisibleTipTexts(kTipPanel), (std::vector<std::string>{"新0", "新1"}));
    runner.RunRealSeconds(0.5 + 1.0 / 64);
    EXPECT_TRUE(VisibleTipTexts(kTipPanel).empty());
}

// A companion moved from one place to another takes its power away and gives it back: the
// player reads one notice with the power it ends at.
TEST_F(RemindManagerTest, TheNoticesOfOneChangeReadAsOneTipWithTheLastWord) {
    RemindManager& remind = Open();
    // Three power notices in a row, up, down and up, must end as one green tip with the last
    // number. Without merging there would be three tips and the middle one would be red.
    remind.TipShow("1230", true, true);
    remind.TipShow("615", true, false);
    remind.TipShow("1230", true, true);
    remind.TipShow("游戏已保存", false, true);
    runner.RunRealSeconds(1.5);
    // The same plain text again restarts the tip that already shows it; a different text gets a
    // tip of its own.
    remind.TipShow("游戏已保存", false, true);
    remind.TipShow("设置已保存", false, true);

    EXPECT_EQ(VisibleTipTexts(kTipPanel),
              (std::vector<std::string>{"战力1230", "游戏已保存", "设置已保存"}));
    EXPECT_EQ(remind.tip_List.at(0)->content->color, platform::Color::Green());
    // The repeated tip starts its two seconds over; the power notice's are up.
    runner.RunRealSeconds(0.5 + 1.0 / 64);
    EXPECT_EQ(VisibleTipTexts(kTipPanel), (std::vector<std::string>{"游戏已保存", "设置已保存"}));

    // Every gain counts, the same one twice too.
    remind.GetItemTipShow(nullptr, 5, false);
    remind.GetItemTipShow(nullptr, 5, false);
    EXPECT_EQ(VisibleTipTexts(kGetItemPanel), (std::vector<std::string>{"X5", "X5"}));
}

// Runs every case through the same pooled tip, so a colour left over from the case before would
// show.
TEST_F(RemindManagerTest, PowerNoticeIsGreenOnRiseRedOnDropAndAPlainTipIsWhiteAgain) {
    RemindManager& remind = Open();
    struct Case {
        std::string text;
        bool isPower;
        bool isPwoerUp;
        std::string shown;
        platform::Color color;
    };
    const std::vector<Case> cases = {
        {"1350", true, true, "战力1350", platform::Color::Green()},
        {"1200", true, false, "战力1200", platform::Color::Red()},
        {"1200", true, true, "战力1200", platform::Color::Green()},
        {"战力提升", false, false, "战力提升", platform::Color::White()},
    };
    for (const Case& c : cases) {
        remind.TipShow(c.text, c.isPower, c.isPwoerUp);
        ASSERT_EQ(remind.tip_List.size(), 1u) << c.shown;
        const platform::Text& content = *remind.tip_List[0]->content;
        EXPECT_EQ(content.text, c.shown);
        EXPECT_EQ(content.color, c.color) << c.shown;
        // Past two seconds the tip is hidden and free again. Without the wait the plain text at
        // the end would open a second tip and the pool would no longer hold one.
        runner.RunRealSeconds(2.125);
    }
}

// The flag alone picks the word, and the count is printed as given, zero and negative included.
TEST_F(RemindManagerTest, GainNoticeSaysUnlockedOrGainedWithTheCount) {
    RemindManager& remind = Open();
    // The image is never looked at; the checks compare only which sprite object the notice holds.
    const auto icon = std::make_shared<platform::Sprite>(
        "Icon/Item/101000001", platform::Vector2{64, 64}, [] { return platform::PixelImage{}; });
    struct Case {
        std::int64_t count;
        bool isUnlock;
        std::string word;
        std::string countText;
    };
    const std::vector<Case> cases = {
        {1, true, "解锁", "X1"},
        {0, false, "获得", "X0"},
        {250, false, "获得", "X250"},
        {-3, true, "解锁", "X-3"},
    };
    const std::string tip = std::string(kGetItemPanel) + "/GetItemTip/Body/";
    for (const Case& c : cases) {
        remind.GetItemTipShow(icon, c.count, c.isUnlock);
        EXPECT_EQ(platform::ReadText(tip + "GetText"), c.word);
        EXPECT_EQ(platform::ReadText(tip + "Content"), c.countText);
        EXPECT_EQ(remind.getItemTip_List.at(0)->icon->sprite, icon);
        // Lets the notice hide, so the next case reuses it and the pool is still one at the end.
        runner.RunRealSeconds(2.125);
    }
    EXPECT_EQ(remind.getItemTip_List.size(), 1u);

    // Without a sprite the icon keeps what it showed; the notice still appears.
    remind.GetItemTipShow(nullptr, 5, false);
    EXPECT_EQ(platform::ReadText(tip + "Content"), "X5");
    EXPECT_EQ(remind.getItemTip_List[0]->icon->sprite, icon);
}

// A tip shown as a battle is won stays while the victory panel freezes the game, and is gone
// when the player leaves it.
TEST_F(RemindManagerTest, TipsCountRealTimeSoAStoppedGameDoesNotHoldThem) {
    RemindManager& remind = Open();
    // With the time scale at zero, game time stands still, so whatever moves or fades below runs
    // on real time.
    platform::Time::timeScale = 0;
    remind.TipShow("1-1设置为挂机关卡", false, true);
    Tip& tip = *remind.tip_List.at(0);
    // The tip starts below its place and rises into it.
    EXPECT_EQ(tip.body->rectTransform()->anchoredPosition.y, -Tip::riseDistance);

    runner.RunRealSeconds(1);
    EXPECT_EQ(tip.body->rectTransform()->anchoredPosition.y, 0) << "risen into its place";
    EXPECT_EQ(tip.fade->alpha, 1);
    // At 1.875 seconds the tip is still active but already fading; at 2.125 it is hidden. The fade
    // therefore falls inside the two seconds and does not lengthen them.
    runner.RunRealSeconds(0.875);
    EXPECT_TRUE(tip.gameObject().activeSelf());
    EXPECT_LT(tip.fade->alpha, 1);
    runner.RunRealSeconds(0.25);
    EXPECT_FALSE(tip.gameObject().activeSelf());
}

TEST_F(RemindManagerTest, TipsStayInTheBandAlongTheTopAndLetClicksThroughWhilePanelsBlock) {
    RemindManager& remind = Open();
    remind.TipShow("金币不足", false, true);
    remind.GetItemTipShow(nullptr, 3, false);
    // Waits out the rise, since a tip still on its way up would be measured below its final place.
    runner.RunRealSeconds(Tip::riseSeconds);

    for (const auto& tip : {remind.tip_List.at(0), remind.getItemTip_List.at(0)}) {
        const auto rect = platform::RectLayout::CanvasSpaceRect(*tip->body);
        ASSERT_TRUE(rect);
        // Canvas y grows upward, so the band at the top runs from the reference height less
        // tipBand up to the reference height.
        EXPECT_GE(rect->y, platform::Canvas::referenceHeight - Layout::tipBand);
        EXPECT_LE(rect->y + rect->h, platform::Canvas::referenceHeight);
        EXPECT_LT(std::abs(rect->center().x - platform::Canvas::referenceWidth / 2), 1);
    }
    // PressButton throws when something covers the button. No throw means the tips above it let
    // the click through, while the error panel below must stop it.
    EXPECT_NO_THROW(platform::PressButton("UI_Canvas/ScreenBtn"));

    remind.ErrorWarning("存档失败");
    EXPECT_THROW(platform::PressButton("UI_Canvas/ScreenBtn"), std::runtime_error);
}

TEST_F(RemindManagerTest, ErrorPanelsStackNewestOnTopAndCloseOneByOne) {
    RemindManager& remind = Open();
    remind.ErrorWarning("存档失败");
    remind.ErrorWarning("导出失败");
    runner.RunFrames(1);

    ASSERT_EQ(ErrorContents(), (std::vector<std::string>{"存档失败", "导出失败"}));
    auto& panels = Container(kErrorPanel).children();
    EXPECT_EQ(Label(*panels[0], "Window/Title"), "错误警告");
    // The panels lie exactly over one another, so the newer one hides the older.
    EXPECT_EQ(panels[0]->rectTransform()->anchoredPosition, (platform::Vector2{0, 0}));
    // Both panels come from one template with one name. Renaming them lets a path pick out a
    // single panel.
    panels[0]->name = "Older";
    panels[1]->name = "Newer";

    const std::string older = std::string(kErrorPanel) + "/Older/Window/CloseBtn";
    // The older panel's close button is covered until the newer panel has gone.
    EXPECT_THROW(platform::PressButton(older), std::runtime_error);
    platform::PressButton(std::string(kErrorPanel) + "/Newer/Window/CloseBtn");
    EXPECT_TRUE(ClickSounding());
    runner.RunFrames(1);

    ASSERT_EQ(Container(kErrorPanel).children().size(), 1u);
    EXPECT_EQ(platform::ReadText(std::string(kErrorPanel) + "/Older/Window/Content"), "存档失败");
    platform::PressButton(older);
    runner.RunFrames(1);
    EXPECT_TRUE(Container(kErrorPanel).children().empty());
}

// One panel for each text: the second request for 导入失败 adds nothing, and the fourth call moves its
// panel above 存档失败. That leaves two panels from four calls.
TEST_F(RemindManagerTest, TheSameErrorIsNotOpenedTwiceWhileItsPanelIsOpen) {
    RemindManager& remind = Open();
    remind.ErrorWarning("导入失败");
    remind.ErrorWarning("导入失败");
    remind.ErrorWarning("存档失败");
    remind.ErrorWarning("导入失败");
    runner.RunFrames(1);

    // Raised again, the open panel comes to the top.
    ASSERT_EQ(ErrorContents(), (std::vector<std::string>{"存档失败", "导入失败"}));
    auto& panels = Container(kErrorPanel).children();

    // Once the player has closed it, the same error opens a panel again.
    panels[1]->name = "Import";
    platform::PressButton(std::string(kErrorPanel) + "/Import/Window/CloseBtn");
    // Asked for before a frame has run, while the closed panel may still be in the container. The
    // manager must open a new one and not count the closing one as open.
    remind.ErrorWarning("导入失败");
    runner.RunFrames(1);
    ASSERT_EQ(ErrorContents(), (std::vector<std::string>{"存档失败", "导入失败"}));
    // The old panel was renamed Import, so the template's own name proves that this is another
    // panel.
    EXPECT_EQ(Container(kErrorPanel).children()[1]->name, "ErrorPanel") << "a new panel";
}

// The longest notices the game words, each alone in its panel, at every size of window a player
// has: none spills out of its panel or runs into the title or the buttons.
TEST_F(RemindManagerTest, TheLongestNoticesReadInTheirPanelsAtEveryWindowSize) {
    // A long path without spaces is the hardest text to break into lines, which is why it appears
    // in two of the notices.
    const std::string aside =
        "/home/quillmere-player/.local/share/quillmere/aside/unreadable-2027-01-03-21-36-38.txt";
    // A question is shown in the confirmation panel with its two buttons, anything else in the
    // error panel.
    struct Notice {
        std::string text;
        bool question;
    };
    // Each text is long in its own way: a sentence built by the sign-in code, an error code of
    // eleven characters, a path, line breaks in the middle.
    const Notice notices[] = {
        {SignInMessages::PlayStops(
             SignInMessages::Refusal(platform::MinorProtectionService::kPlayTimeUsedUp, "")),
         false},
        {SignInMessages::SilentSignInFailed(-2147483647), false},
        {"存档无法读取：解密后不是UTF-8文本，存档密钥不符或内容已损坏，已另存为" + aside +
             "。游戏将从新存档开始。",
         false},
        {"这份存档无法读取，不能恢复。无法解密，存档密钥不符或内容已损坏\n它留在游戏的数据文件夹里"
         "：\n" +
             aside,
         false},
        {"若导出文件夹下存在存档，导出存档将会覆盖该存档，是否确定将存档导出？", true},
        {"存档无法读取（它会另存起来），但有可以恢复的备份。\n要恢复最新的备份吗？\n保存于 "
         "2027/1/3 21:36:38  总等级 348  战力 72.8万",
         true},
    };
    // Measures text without a window, so the check needs no display.
    platform::WindowlessFontMetrics metrics;
    const testsupport::LayoutCheck check;
    // The screen size is static and shared with later tests, so it is kept here and put back after
    // each notice.
    const int shownWidth = platform::Screen::width;
    const int shownHeight = platform::Screen::height;
    for (const Notice& notice : notices) {
        RemindManager& remind = Open();
        if (notice.question) {
            remind.PanelDetermineShow(notice.text, [](bool) {});
        } else {
            remind.ErrorWarning(notice.text);
        }
        runner.RunFrames(1);
        for (const auto& [width, height] :
             {std::pair{1280, 720}, {1920, 1080}, {1024, 768}, {800, 450}}) {
            platform::Screen::width = width;
            platform::Screen::height = height;
            // Looks at the same open panel under each size, so only the size differs between the
            // checks.
            const auto faults = check.Faults(platform::LayoutSnapshot::Take(metrics, &scene()));
            // The message is built only when the check fails, so front() is never called on an
            // empty list.
            EXPECT_TRUE(faults.empty()) << width << "x" << height << ": " << faults.front();
        }
        platform::Screen::width = shownWidth;
        platform::Screen::height = shownHeight;
    }
}

// Each button is pressed in its own scene. The callback must run once with the right answer, after
// the click sound has begun and before the panel goes.
TEST_F(RemindManagerTest, ConfirmationAnswersOnceAndClosesAfterTheCallback) {
    struct Case {
        const char* pressed;
        const char* other;
        bool answer;
    };
    for (const Case& c :
         {Case{"ConfirmBtn", "CancelBtn", true}, Case{"CancelBtn", "ConfirmBtn", false}}) {
        RemindManager& remind = Open();
        std::vector<bool> answers;
        std::size_t panelsDuringCallback = 0;
        bool clickedFirst = false;
        // Notes the state at the moment of the answer, because the panel will be gone by the time
        // the checks run.
        remind.PanelDetermineShow("确定要重置职业吗？", [&](bool confirmed) {
            answers.push_back(confirmed);
            clickedFirst = ClickSounding();
            panelsDuringCallback = Container(kDeterminePanel).children().size();
        });
        runner.RunFrames(1);

        const std::string panel = std::string(kDeterminePanel) + "/DeterminePanel/Window/";
        EXPECT_EQ(platform::ReadText(panel + "Title"), "注意");
        EXPECT_EQ(platform::ReadText(panel + "Content"), "确定要重置职业吗？");
        EXPECT_EQ(platform::ReadText(panel + "ConfirmBtn/Text"), "确定");
        EXPECT_EQ(platform::ReadText(panel + "CancelBtn/Text"), "取消");

        // Found before the press and used right after it. No frame runs in between, so the button
        // still exists.
        platform::Button& other = *scene().Find(panel + c.other)->GetComponent<platform::Button>();
        platform::PressButton(panel + c.pressed);
        // A click on the other button before the panel is gone is not a second answer.
        other.Click();
        runner.RunFrames(1);

        EXPECT_EQ(answers, std::vector<bool>{c.answer}) << c.pressed;
        // One panel during the callback shows that the panel is closed after the answer and not
        // before.
        EXPECT_EQ(panelsDuringCallback, 1u);
        EXPECT_TRUE(clickedFirst);
        EXPECT_TRUE(Container(kDeterminePanel).children().empty());
    }
}

// A confirmation template whose answers sit in another order, behind a third button.
void RegisterReorderedConfirmation(bool withCancel) {
    // Takes the place of the template registered in SetUp. Without the cancel button it offers no
    // way to answer no.
    platform::Resources::RegisterPrefab(
        NotificationNames::determinePanelPrefab,
        [withCancel](Scene& scene, GameObject* parent) -> GameObject& {
            const auto rect = platform::RectTransform::Stretch();
            GameObject& root = UiParts::CreateUiRoot(scene, "DeterminePanel", parent, rect);
            auto& panel = root.AddComponent<ErrorPanel>();
            panel.title =
                &UiParts::AddLabel(root, "Title", rect, 20, platform::TextAnchor::UpperCenter);
            panel.content =
                &UiParts::AddLabel(root, "Content", rect, 20, platform::TextAnchor::MiddleCenter);
            GameObject& row = UiParts::CreateUi(root, "Row", rect);
            // Boxes 200 wide around the middle of the row; at -300, 0 and 300 they leave gaps of
            // 100 and never overlap.
            const auto at = [](float x) {
                return platform::RectTransform{
                    {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, {200, 60}};
            };
            // The help button comes first and confirm last, so code that took the first button as
            // an answer would be caught.
            UiParts::AddButton(row, "HelpBtn", at(-300), "帮助");
            if (withCancel) {
                UiParts::AddButton(row, NotificationNames::cancelButton, at(0), "取消");
            }
            UiParts::AddButton(row, NotificationNames::confirmButton, at(300), "确定");
            return root;
        });
}

TEST_F(RemindManagerTest, ConfirmationButtonsAreKnownByNameNotByPlace) {
    RegisterReorderedConfirmation(true);
    for (const auto& [pressed, answer] : {std::pair{NotificationNames::confirmButton, true},
                                          std::pair{NotificationNames::cancelButton, false}}) {
        RemindManager& remind = Open();
        std::vector<bool> answers;
        remind.PanelDetermineShow("确定要分解吗？",
                                  [&](bool confirmed) { answers.push_back(confirmed); });
        runner.RunFrames(1);
        // The third button must neither answer nor close the panel. Otherwise the next press would
        // find nothing, or a second answer would be recorded.
        platform::PressButton(std::string(kDeterminePanel) + "/DeterminePanel/Row/HelpBtn");
        platform::PressButton(std::string(kDeterminePanel) + "/DeterminePanel/Row/" + pressed);
        runner.RunFrames(1);
        EXPECT_EQ(answers, std::vector<bool>{answer}) << pressed;
    }
}

TEST_F(RemindManagerTest, AConfirmationTemplateWithoutAnAnswerIsRefusedAndLeavesNoPanel) {
    RegisterReorderedConfirmation(false);
    RemindManager& remind = Open();
    // A plain try block is used because the message is read as well: it has to name the button
    // that is lacking.
    try {
        remind.PanelDetermineShow("确定要分解吗？", [](bool) {});
        FAIL() << "a confirmation that cannot be cancelled was opened";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(NotificationNames::cancelButton),
                  std::string::npos)
            << error.what();
    }
    // The panel was already being built when the manager refused it, so a frame is run to let its
    // removal take effect.
    runner.RunFrames(1);
    EXPECT_TRUE(Container(kDeterminePanel).children().empty());
}

TEST_F(RemindManagerTest, OneManagerPerSceneAndANewSceneGetsItsOwn) {
    LoadScene([](Scene& scene) {
        BuildNotifiedScene(scene, 0);
        // A second manager in the same scene must give way: the first stays the instance and the
        // second's object is removed.
        scene.CreateObject("SecondRemindManager").AddComponent<RemindManager>();
    });
    runner.RunFrames(1);
    RemindManager* first = RemindManager::instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name, "RemindManager");
    EXPECT_EQ(scene().Find("SecondRemindManager"), nullptr);

    // Loading another scene ends the first manager's scene, so the pointer taken above must not be
    // used from here on.
    LoadScene([](Scene& scene) { BuildNotifiedScene(scene, 0); }, 1);
    runner.RunFrames(1);
    ASSERT_TRUE(RemindManager::instance);
    // The instance must be the new scene's manager, so its tip shows up in the new scene's
    // container.
    RemindManager::instance->TipShow("欢迎", false, true);
    EXPECT_EQ(VisibleTipTexts(kTipPanel), (std::vector<std::string>{"欢迎"}));
}

}  // namespace
