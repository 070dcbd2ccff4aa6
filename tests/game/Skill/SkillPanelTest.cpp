/*
 * Plays the skill screen as a player would: buttons are found by their labels and pressed, then
 * the shown texts, the panel's widgets, the managers and the stored record are compared with what
 * the press should have caused. A test puts its database content and record in place first, then
 * starts the game and opens the screen. The fixture's helpers carry both halves, pressing and
 * reading. Some tests restart the game to see what survives in the record, and those that loop
 * over whole games quit and reset the process-wide values between passes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DataBase/Skill.h"
#include "Json/JsonUse.h"
#include "Managers/GameManager.h"
#include "Managers/PowerManager.h"
#include "SavedProfession.h"
#include "Skill/SkillManager.h"
#include "Skill/SkillPanel.h"
#include "Static/Look.h"
#include "game/GameSceneFixture.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/VisibleUi.h"

namespace {

using testsupport::SavedProfession;

using platform::ReadText;

// Both prefixes end in a slash, so a child's path is appended to them directly.
constexpr const char* kScreen = "UI_Canvas/Screens/SkillPanel/";
constexpr const char* kInfo = "UI_Canvas/Screens/SkillPanel/ProfessionInfoPanel/Window/";
constexpr std::int32_t kWarrior = 105000001;
constexpr std::int32_t kPriest = 105000004;
constexpr std::int32_t kCleave = 106000101;    // warrior, walked first
constexpr std::int32_t kFireball = 106000201;  // mage, walked after the warrior's skills
constexpr std::int32_t kHeal = 106000401;      // priest

// Builds a save entry for a skill seated in slot `index`. Slots count from 1 here, and 0 stands
// for a skill that sits in none.
std::shared_ptr<SkillSave> Equipped(std::int32_t id, std::int32_t index) {
    return std::make_shared<SkillSave>(SkillSave{id, 0, index});
}

class SkillPanelTest : public testsupport::GameSceneFixture {
protected:
    // Plays the game from `record`, past the offline reward.
    void StartWith(const J_Data& record) {
        // The record has to be stored before the start, or the game would begin without it.
        JsonUse::StoreRecord(record);
        StartGame();
        TakeRewardIfOffered();
    }
    // Tap fails the test when no button matches, so the reward is pressed only if this start
    // offers one.
    void TakeRewardIfOffered() {
        if (CanTap("领取")) {
            Tap("领取");
        }
    }
    // The hint of the first opening is answered, as a player does, unless a test reads it.
    void OpenScreen(bool answerHint = true) {
        // Right after a first opening the hint lies over the screen as a confirmation. Later
        // openings have none, hence the check before 确定 is pressed.
        Tap("职业");
        if (answerHint && !OpenConfirmations().empty()) {
            Tap("确定");
        }
    }
    // Presses the one button a player can press whose label reads `label`.
    void Tap(const std::string& label) {
        // Matches are collected rather than taken at the first hit, so that two buttons with the
        // same label fail the test instead of one being pressed by chance. A label must match
        // whole: "战士" does not find the button reading "战士\n等级:0".
        std::vector<platform::Selectable*> found;
        for (const auto& button : platform::VisibleUi(&scene()).PressableButtons()) {
            if (std::ranges::find(button.labels, label) != button.labels.end()) {
                found.push_back(button.widget);
            }
        }
        // A fatal assertion in a helper leaves only the helper. The calling test goes on, so its
        // later checks may fail too as a result of this one.
        ASSERT_EQ(found.size(), 1u) << "buttons a player can press reading " << label;
        platform::Click(*found.front());
        // One frame runs after the click so that its effects are in place for the next check.
        runner.RunFrames(1);
    }
    // Uses the same whole-label match as Tap but accepts more than one button, so true does not
    // promise that Tap will succeed.
    bool CanTap(const std::string& label) const {
        const auto buttons = platform::VisibleUi(&scene()).PressableButtons();
        return std::ranges::any_of(buttons, [&label](const auto& button) {
            return std::ranges::find(button.labels, label) != button.labels.end();
        });
    }
    // Looser than CanTap: part of a label is enough and the label need not belong to a button.
    // That makes it the stricter choice for checking that something is absent.
    bool Shows(const std::string& part) const {
        return !platform::VisibleUi(&scene()).LabelsContaining(part).empty();
    }
    SkillPanel& Panel() const {
        return *scene().Find("UI_Canvas/Screens/SkillPanel")->GetComponent<SkillPanel>();
    }
    // Whether the info window is open is read from its position, not from an active flag: it
    // counts as open only when anchored exactly at the origin.
    bool InfoOpen() const {
        return Panel().professionInfoPanel->rectTransform()->anchoredPosition ==
               platform::Vector2{0, 0};
    }
    std::string Info(const std::string& label) const { return ReadText(kInfo + label); }
    bool InfoPartShown(const std::string& part) const {
        return scene().Find(kInfo + part)->activeInHierarchy();
    }
    // What equip slot `number` shows: the skill's name, or "+" when it is empty.
    std::string EquipShows(int number) const {
        // `number` runs from 1 to 3, as in the scene's names. Reading a slot also checks that its
        // parts agree: an empty one has the plus sign, no icon and no name, a filled one has the
        // icon. A half-updated slot therefore fails in whichever test reads it.
        const std::string slot =
            std::string(kScreen) + "Header/SkillEquip" + std::to_string(number);
        if (scene().Find(slot + "/Add")->activeSelf()) {
            EXPECT_FALSE(scene().Find(slot + "/Icon")->activeSelf());
            EXPECT_EQ(ReadText(slot + "/SkillName"), "");
            return "+";
        }
        EXPECT_TRUE(scene().Find(slot + "/Icon")->activeSelf());
        return ReadText(slot + "/SkillName");
    }
    std::vector<std::string> EquipSlots() const {
        return {EquipShows(1), EquipShows(2), EquipShows(3)};
    }
    // Gives the focus marks in slot order, so {false, true, false} means that slot 2 is chosen.
    std::vector<bool> Focused() const {
        std::vector<bool> focused;
        for (int number = 1; number <= 3; ++number) {
            focused.push_back(scene()
                                  .Find(std::string(kScreen) + "Header/SkillEquip" +
                                        std::to_string(number) + "/Focus")
                                  ->activeSelf());
        }
        return focused;
    }
    // The dimmed screen is taken as the sign that a slot is chosen and waits for a skill.
    bool EquipMode() const { return Panel().screenDim->activeSelf(); }
    // Looks in the stored record, not in the running game. -1 means the skill has no entry at all,
    // which differs from 0, an entry without a slot.
    static std::int32_t SavedIndex(std::int32_t skill) {
        for (const auto& save : StoredRecord().skillSave_List) {
            if (save->ID == skill) {
                return save->index;
            }
        }
        return -1;
    }
    static PowerManager& Power() { return *PowerManager::instance; }
};

TEST_F(SkillPanelTest, TheScreenIsBuiltAndShowsTheFirstPage) {
    StartGame();
    OpenScreen();
    EXPECT_TRUE(OpenErrors().empty());
    // A profession's button carries its name and level in one label with a line break between
    // them, so both must be right for the match.
    for (const char* shown :
         {"战士\n等级:0", "法师\n等级:0", "游侠\n等级:0", "牧师\n等级:0", "裂地斩", "坚盾",
          "治愈术", "神圣护盾", "基础职业", "进阶职业", "技能1"}) {
        EXPECT_TRUE(CanTap(shown)) << shown;
    }
    EXPECT_FALSE(Shows("狂战士"));
    EXPECT_EQ(EquipSlots(), (std::vector<std::string>{"+", "+", "+"}));
    EXPECT_FALSE(EquipMode());
    EXPECT_FALSE(InfoOpen());
    EXPECT_EQ(scene().Find(std::string(kScreen) + "Pages/Page0/ProfessionGroup4")->activeSelf(),
              false)
        << "a group left without a profession takes no room";
}

TEST_F(SkillPanelTest, TheHintIsShownOnTheFirstOpeningOnlyAlsoAfterANewGame) {
    StartGame();
    OpenScreen(false);
    EXPECT_EQ(OpenConfirmations(), std::vector<std::string>{SkillPanel::hintText});
    Tap("确定");
    Tap("主页");
    OpenScreen(false);
    EXPECT_TRUE(OpenConfirmations().empty());

    // An empty record stands for a new game. The hint still stays away, because its mark is kept
    // in the player preferences and not in the record.
    JsonUse::StoreRecord(J_Data{});
    RestartGame();
    OpenScreen(false);
    EXPECT_TRUE(OpenConfirmations().empty()) << "the hint belongs to the installation";
    EXPECT_EQ(platform::PlayerPrefs::GetInt(SkillPanel::hintKey), 1);
}

TEST_F(SkillPanelTest, TabsSwitchThePages) {
    StartGame();
    OpenScreen();
    struct Case {
        const char* tab;
        const char* shown;
        std::vector<const char*> hidden;
    };
    // The last case returns to the first tab, so coming back to a page is checked as well as
    // leaving it. What is shown must match a whole label, while for the hidden names a part is
    // enough.
    for (const Case& c : {Case{"进阶职业", "狂战士\n等级:0", {"法师\n等级", "剑圣"}},
                          Case{"传奇职业", "龙骑士\n等级:0", {"圣骑士", "牧师"}},
                          Case{"基础职业", "战士\n等级:0", {"狂战士", "龙息"}}}) {
        SCOPED_TRACE(c.tab);
        Tap(c.tab);
        EXPECT_TRUE(CanTap(c.shown));
        for (const char* hidden : c.hidden) {
            EXPECT_FALSE(Shows(hidden)) << hidden;
        }
    }
}

TEST_F(SkillPanelTest, ASkillGoesIntoTheChosenSlotAndMovesBetweenSlots) {
    StartGame();
    OpenScreen();
    Tap("裂地斩");
    EXPECT_EQ(EquipSlots(), (std::vector<std::string>{"+", "+", "+"}))
        << "a skill tapped outside equip mode stays where it is";

    // Pressing a slot starts equip mode, pressing another one moves the choice, and pressing a
    // skill seats it and ends the mode. The steps below follow that order.
    Tap("技能1");
    EXPECT_TRUE(EquipMode());
    EXPECT_EQ(Focused(), (std::vector<bool>{true, false, false}));
    Tap("技能2");
    EXPECT_EQ(Focused(), (std::vector<bool>{false, true, false})) << "the choice can change";
    Tap("技能1");
    Tap("裂地斩");
    EXPECT_FALSE(EquipMode());
    EXPECT_EQ(Focused(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(EquipSlots(), (std::vector<std::string>{"裂地斩", "+", "+"}));

    // The skill already sits in slot 1. Seating it in slot 3 has to empty slot 1, since a skill
    // holds one slot at a time.
    Tap("技能3");
    Tap("裂地斩");
    EXPECT_EQ(EquipSlots(), (std::vector<std::string>{"+", "+", "裂地斩"})) << "moved, not copied";
    Tap("技能2");
    Tap("火球术");
    EXPECT_EQ(EquipSlots(), (std::vector<std::string>{"+", "火球术", "裂地斩"}));
    // The array counts from 0 while the screen and the record count from 1: slots[2] is 技能3, and
    // the same skill is saved with index 3.
    const auto& slots = SkillManager::instance->skill_Arr;
    EXPECT_EQ(slots[0], nullptr);
    EXPECT_EQ(slots[2]->skillType->ID, kCleave);

    RestartGame();
    TakeRewardIfOffered();
    OpenScreen();
    EXPECT_EQ(EquipSlots(), (std::vector<std::string>{"+", "火球术", "裂地斩"}));
    EXPECT_EQ(SavedIndex(kCleave), 3);
    EXPECT_EQ(SavedIndex(kFireball), 2);
}

TEST_F(SkillPanelTest, ASkillPushedOutOfItsSlotStaysOutAfterARestart) {
    StartGame();
    OpenScreen();
    // Both skills go into slot 1 one after the other, so the second pushes the first out.
    Tap("技能1");
    Tap("火球术");
    Tap("技能1");
    Tap("裂地斩");
    EXPECT_EQ(EquipSlots(), (std::vector<std::string>{"裂地斩", "+", "+"}));

    RestartGame();
    TakeRewardIfOffered();
    // The pushed-out skill must be saved with 0. Had it kept 1, both entries would claim slot 1
    // after the restart, and the mage's skill, walked after the warrior's, would win it.
    EXPECT_EQ(SavedIndex(kFireball), 0);
    OpenScreen();
    EXPECT_EQ(EquipSlots(), (std::vector<std::string>{"裂地斩", "+", "+"}))
        << "the later profession's skill does not take the slot back";
}

TEST_F(SkillPanelTest, WhereSavedSkillsClaimOneSlotTheLastWalkedHoldsIt) {
    platform::Json content = ShippedDataBase();
    // A copy of the first row keeps the other fields well formed, so only the owner, an ID that no
    // profession has, sets this skill apart.
    platform::Json orphan = content["SkillDB"][0];
    orphan["ID"] = 106900001;
    orphan["Name"] = "无主技能";
    orphan["BelongTo"] = "105999999";
    content["SkillDB"].push_back(orphan);
    UseDataBase(content);
    J_Data record;
    // Fireball stands before cleave in the list, yet both claim slot 2 and fireball keeps it. The
    // order of the professions decides, not the order of the saved entries.
    record.skillSave_List = {Equipped(kFireball, 2), Equipped(kCleave, 2), Equipped(kHeal, 9),
                             Equipped(106900001, 1)};
    StartWith(record);
    OpenScreen();
    EXPECT_TRUE(OpenErrors().empty());
    EXPECT_EQ(EquipSlots(), (std::vector<std::string>{"+", "火球术", "+"}))
        << "the mage comes after the warrior; a skill of no profession and a slot beyond the "
           "three are not seated";

    RestartGame();
    // The loser's claim is cleared in the record too, so the conflict does not come back on the
    // next start.
    EXPECT_EQ(SavedIndex(kCleave), 0);
    EXPECT_EQ(SavedIndex(kFireball), 2);
}

TEST_F(SkillPanelTest, AMaxedProfessionWithoutPrerequisitesShowsNoCost) {
    J_Data record;
    record.professionSave_List = {SavedProfession(kWarrior, 20), SavedProfession(kPriest, 3)};
    StartWith(record);
    OpenScreen();
    Tap("战士\n等级:20");
    ASSERT_TRUE(InfoOpen());
    EXPECT_EQ(Info("ProfessionName"), "战士");
    EXPECT_EQ(Info("ProfessionLevel"), "等级:20");
    EXPECT_EQ(Info("Prerequisites"), "前置职业:无");
    // Twenty levels of the gains shown in the next check: 20 * 5 = 100 attack and defence, 20 * 80
    // = 1600 hit points.
    EXPECT_EQ(Info("ProfessionAttribute"), "攻击力:100\n防御力:100\n生命值:1600\n");
    EXPECT_EQ(Info("ProfessionUpgrade"), "攻击力+5\n防御力+5\n生命值+80\n");
    EXPECT_FALSE(Panel().upgradeButton->interactable);
    EXPECT_FALSE(InfoPartShown("ExpCost"));
    EXPECT_FALSE(InfoPartShown("CoinCost"));
    // The button is not interactable, yet a press must still reach it and be answered with a tip,
    // leaving the level at 20.
    Tap("升级");
    EXPECT_EQ(VisibleTips(), std::vector<std::string>{"已达最高等级"});
    EXPECT_EQ(Info("ProfessionLevel"), "等级:20");
    EXPECT_TRUE(Panel().professionFocus->activeSelf());
    EXPECT_EQ(Panel().professionText[0]->color, Look::learnedYellow);
    EXPECT_EQ(Panel().professionIcon->color, Look::highlightGold);
    Tap("关闭");
    EXPECT_FALSE(InfoOpen());

    // The same window is now filled for a profession not yet learned. The cost rows hidden for the
    // maxed one must come back, and the focus and the colours must change to the unlearned look.
    Tap("进阶职业");
    Tap("圣骑士\n等级:0");
    EXPECT_EQ(Info("Prerequisites"), "前置职业:牧师&战士");
    EXPECT_FALSE(Panel().professionFocus->activeSelf());
    EXPECT_EQ(Panel().professionText[0]->color, Look::notLearnedGrey);
    EXPECT_TRUE(InfoPartShown("ExpCost"));
    EXPECT_EQ(Info("ExpCost/Value"), "1000");
    EXPECT_EQ(Info("CoinCost/Value"), "2500");
}

// A player short of any currency may still press 升级: a tip names what is missing and nothing
// is paid.
TEST_F(SkillPanelTest, TheUpgradeButtonNeedsEveryCurrencyOfTheCostAndTellsWhatIsShort) {
    platform::Json content = ShippedDataBase();
    // Two entries, at 0 and at 20, with equal amounts: 40 profession experience, 5 skill
    // experience and 100 coin, as the cases below bear out.
    content["ProfessionDB"][0]["UpgradePrice"] = "0:0>40/1>5/2>100;20:0>40/1>5/2>100";
    UseDataBase(content);
    struct Case {
        std::int64_t professionExp, skillExp, coin;
        std::string refusal;
    };
    // The first case holds exactly the cost, which is enough. The others fall short by the amount
    // named: 5 - 4 = 1 skill experience, or 40 - 0 = 40 profession experience together with 100 -
    // 99 = 1 coin, where one tip lists both.
    for (const Case& c :
         {Case{40, 5, 100, ""}, Case{40, 4, 100, "技能经验不足，还差1"},
          Case{39, 5, 100, "职业经验不足，还差1"}, Case{0, 5, 99, "还差职业经验40、金币1"},
          Case{40, 5, 99, "金币不足，还差1"}}) {
        SCOPED_TRACE(std::to_string(c.professionExp) + " " + std::to_string(c.skillExp) + " " +
                     std::to_string(c.coin));
        J_Data record;
        record.professionExp = c.professionExp;
        record.skillExp = c.skillExp;
        record.coin = c.coin;
        StartWith(record);
        OpenScreen();
        Tap("战士\n等级:0");
        EXPECT_EQ(Info("ExpCost/Value"), "40");
        EXPECT_EQ(Info("CoinCost/Value"), "100") << "skill experience counts but is not shown";
        EXPECT_EQ(Panel().upgradeButton->interactable, c.refusal.empty());
        // An affordable upgrade is not pressed here; the next test follows the payment.
        if (!c.refusal.empty()) {
            Tap("升级");
            EXPECT_EQ(VisibleTips(), std::vector<std::string>{c.refusal});
            EXPECT_EQ(Info("ProfessionLevel"), "等级:0");
            EXPECT_EQ(PowerManager::instance->professionExp, c.professionExp);
            EXPECT_EQ(PowerManager::instance->skillExp, c.skillExp);
            EXPECT_EQ(PowerManager::instance->coin, c.coin);
        }
        // The next pass starts another game in the same process, so this one is ended and its
        // process-wide values are cleared first.
        runner.Quit();
        GameManager::ResetProcessValues();
    }
}

TEST_F(SkillPanelTest, UpgradingPaysAndBrightensTheSlotAndAResetIsConfirmedFirst) {
    J_Data record;
    record.professionExp = 1000;
    record.coin = 1000;
    StartWith(record);
    OpenScreen();
    Tap("战士\n等级:0");
    Tap("升级");
    EXPECT_EQ(Info("ProfessionLevel"), "等级:1");
    // From 1: 40 + 260 / 10 experience, 100 + 700 / 10 coin.
    EXPECT_EQ(Info("ExpCost/Value"), "66");
    EXPECT_EQ(Info("CoinCost/Value"), "170");
    Tap("升级");
    // The two upgrades cost 106 experience and 270 coin together, which leaves 894 and 730.
    EXPECT_EQ(Power().professionExp, 1000 - 40 - 66);
    EXPECT_EQ(Power().coin, 1000 - 100 - 170);
    Tap("关闭");
    ASSERT_TRUE(CanTap("战士\n等级:2"));
    // The slot lies on the page behind the window. It is kept and read again after the reset,
    // while the window is still open.
    auto* slot = scene().Find(std::string(kScreen) + "Pages/Page0/ProfessionGroup0/ProfessionSlot");
    EXPECT_TRUE(slot->Find("Focus")->activeSelf());
    EXPECT_EQ(slot->Find("ProfessionName")->GetComponent<platform::Text>()->color,
              Look::learnedYellow);

    Tap("战士\n等级:2");
    Tap("重置");
    EXPECT_EQ(OpenConfirmations(), std::vector<std::string>{SkillPanel::resetQuestion});
    // Declining comes first: the level has to survive a cancelled question before the same
    // question is accepted.
    Tap("取消");
    EXPECT_EQ(Info("ProfessionLevel"), "等级:2") << "declined";
    Tap("重置");
    Tap("确定");
    EXPECT_EQ(Info("ProfessionLevel"), "等级:0");
    EXPECT_EQ(Info("ExpCost/Value"), "40");
    // A reset gives back everything paid, 106 experience and 270 coin, not just the price of the
    // last level.
    EXPECT_EQ(Power().professionExp, 1000);
    EXPECT_EQ(Power().coin, 1000);
    EXPECT_FALSE(slot->Find("Focus")->activeSelf()) << "the slot turns grey at once";
    EXPECT_EQ(slot->Find("ProfessionName")->GetComponent<platform::Text>()->text, "战士\n等级:0");
    EXPECT_EQ(slot->Find("ProfessionName")->GetComponent<platform::Text>()->color,
              Look::notLearnedGrey);
}

TEST_F(SkillPanelTest, LearningBeforeThePrerequisiteIsMaxedNamesItAndPaysNothing) {
    J_Data record;
    // Level 19 is one short of the 20 at which the warrior counts as maxed, so this is the nearest
    // miss.
    record.professionSave_List = {SavedProfession(kWarrior, 19)};
    record.professionExp = 5000;
    record.coin = 5000;
    StartWith(record);
    OpenScreen();
    Tap("进阶职业");
    Tap("狂战士\n等级:0");
    Tap("升级");
    EXPECT_EQ(OpenConfirmations(), std::vector<std::string>{"前置职业[战士]未满级"});
    // Accepting the message only closes it; nothing is learned and no experience is taken.
    Tap("确定");
    EXPECT_EQ(Info("ProfessionLevel"), "等级:0");
    EXPECT_EQ(Power().professionExp, 5000);
}

TEST_F(SkillPanelTest, APageTheScreenCannotShowIsReportedWithTheProfession) {
    // A page number that is too high, a negative one, and a value without the number part.
    for (const char* value : {"7>传奇职业", "-1>传奇职业", "传奇职业"}) {
        SCOPED_TRACE(value);
        platform::Json content = ShippedDataBase();
        // Rows count from 0 and the IDs from 105000001, so row 10 is the profession 105000011
        // named in the expected message.
        content["ProfessionDB"][10]["Value"] = value;
        UseDataBase(content);
        StartGame();
        const auto errors = OpenErrors();
        // Exactly one error: the bad row must not set off further reports.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors.front().find("ProfessionDB row 105000011 field Value"), std::string::npos)
            << errors.front();
        runner.Quit();
        GameManager::ResetProcessValues();
    }
}

TEST_F(SkillPanelTest, AProfessionWithMoreSkillsThanItsGroupHoldsIsReported) {
    platform::Json content = ShippedDataBase();
    // The copies keep the first row's owner, the warrior. With the two skills he already has, they
    // make the four that the message counts.
    for (std::int32_t extra = 1; extra <= 2; ++extra) {
        platform::Json skill = content["SkillDB"][0];
        skill["ID"] = 106000190 + extra;
        content["SkillDB"].push_back(skill);
    }
    UseDataBase(content);
    StartGame();
    const auto errors = OpenErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("SkillDB field BelongTo: 职业 105000001 有 4 个技能"),
              std::string::npos)
        << errors.front();
}

}  // namespace
