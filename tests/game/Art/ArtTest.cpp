/*
 * Checks that the shipped content, the art library and the sound files fit together. The fixture
 * registers the art providers, after which Resources turns a path into a sprite or an audio clip
 * that is shared by later loads of the same path. Monster looks are tested from two ends: shipped
 * ones are found by name, then built and played in a running scene, while small JSON texts go
 * straight into MonsterLooks::Read. Art that cannot be had shows up as a list entry, a null
 * pointer or a log line; a broken look definition throws ArtError instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Art/ArtCheck.h"
#include "Art/ArtProviders.h"
#include "Art/MonsterLooks.h"
#include "DataBase/DataBaseID.h"
#include "Scenes/SoundObjects.h"
#include "platform/art/ArtError.h"
#include "platform/art/ArtLibrary.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/TextFile.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Resources.h"
#include "platform/rig/MonsterAnimation.h"
#include "support/CaseName.h"
#include "support/SceneTest.h"

namespace {

using platform::Json;
using platform::Resources;

// Reads the file anew on each call and returns it by value, so a test may add rows to its own
// copy. The path follows the asset folder set at that moment.
DataBaseID ShippedDataBase() {
    return DataBaseID::LoadFile(Resources::AssetFolder() / "DataBase" / "DataBaseID.json");
}

// Share of pixels that are not transparent.
double Coverage(const platform::PixelImage& image) {
    // Alpha is the low byte, and a pixel counts from 129 upwards: 0x11223380 has alpha 128 and is
    // left out. With no pixels the result is 0/0, not a number, which fails a greater-than check.
    const auto opaque =
        std::ranges::count_if(image.rgba, [](std::uint32_t p) { return (p & 0xFFu) > 128; });
    return static_cast<double>(opaque) / static_cast<double>(image.rgba.size());
}

// Resources is reached through static functions and outlives a single test. It is reset on both
// sides of a test, and in SetUp the reset has to come before the providers are registered.
class ArtTest : public testsupport::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Resources::Reset();
        ArtProviders::Register();
    }
    void TearDown() override {
        Resources::Reset();
        SceneTest::TearDown();
    }
};

TEST_F(ArtTest, EveryMaterialProfessionSkillAndEnemyOfTheShippedContentHasItsArt) {
    const DataBaseID db = ShippedDataBase();
    // ADD_FAILURE does not stop the test, so one run names each gap that CheckArt found.
    for (const ContentError& missing : CheckArt(db)) {
        ADD_FAILURE() << missing.what();
    }
    // Without this an empty enemy list would skip the loop below and let the test pass.
    ASSERT_FALSE(db.EnemyDB.empty());
    for (const auto& enemy : db.EnemyDB) {
        const auto look = MonsterLooks::Find(enemy->Path);
        ASSERT_NE(look, nullptr) << enemy->Path;
        for (const char* animation : {"Idle", "Walk", "Attack", "Dead"}) {
            EXPECT_TRUE(look->motions.contains(animation)) << enemy->Path << " " << animation;
        }
        EXPECT_TRUE(std::ranges::any_of(look->parts, [](const auto& p) {
            return p.name == "Body";
        })) << enemy->Path;
    }
}

TEST_F(ArtTest, FramesCurrenciesAndProjectilesAreFoundAndPaintSolidShapes) {
    std::vector<std::string> paths;
    // Gives frame0 to frame5, one for each quality including both ends.
    for (int quality = 0; quality <= 5; ++quality) {
        paths.push_back("Frames/Item/frame" + std::to_string(quality));
    }
    for (const char* currency : {"Coin", "Gem", "Energy", "ProfessionExp", "SkillExp"}) {
        paths.push_back(std::string("Icon/Currency/") + currency);
    }
    paths.insert(paths.end(), {"Sprites/Projectiles/Arrow", "Sprites/Projectiles/StaffBullet",
                               "Icon/Item/IronOre", "Icon/Skill/Fireball",
                               "Icon/Profession/Warrior", "Monster/Goblin/Body"});
    for (const std::string& path : paths) {
        const auto sprite = Resources::LoadSprite(path);
        ASSERT_NE(sprite, nullptr) << path;
        // Has to stand before Pixels(), which asks for the picture. Loading alone must leave the
        // sprite unpainted, so that unused art costs no drawing time.
        EXPECT_FALSE(sprite->painted()) << path << " was painted before it was drawn";
        EXPECT_EQ(Resources::LoadSprite(path), sprite) << path << " is made once";
        const platform::PixelImage& image = sprite->Pixels();
        // Stops here on a wrong size, because the centre pixel below is picked by index from width
        // and size.
        ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(image.width * image.height));
        // Frames are rings with an open middle; everything else is a solid picture.
        const bool frame = path.starts_with("Frames/");
        EXPECT_GT(Coverage(image), frame ? 0.1 : 0.15) << path;
        if (frame) {
            // Half the pixels skip to the middle row and half a width to its middle column. For 64
            // by 64 that is 2048 + 32 = 2080, which is row 32, column 32.
            const std::uint32_t centre = image.rgba[image.rgba.size() / 2 + image.width / 2];
            EXPECT_EQ(centre & 0xFFu, 0u) << path << " covers the icon inside it";
        }
    }
    EXPECT_EQ(Resources::LoadSprite("Icon/Item/NoSuchThing"), nullptr);
}

TEST_F(ArtTest, ContentWithoutArtIsReportedByRowAndPath) {
    DataBaseID db = ShippedDataBase();
    // The rows are held by pointer, so the first one is copied before its Path changes; otherwise
    // the shipped row itself would lose its art too. The copy keeps the ID of the original, which
    // is the row number expected below.
    auto profession = std::make_shared<ProfessionType>(*db.ProfessionDB.front());
    profession->Path = "Juggler";
    db.ProfessionDB.push_back(profession);
    auto enemy = std::make_shared<EnemyType>(*db.EnemyDB.front());
    enemy->Path = "Unicorn";
    db.EnemyDB.push_back(enemy);

    const auto errors = CheckArt(db);
    // Exactly two also means that the shipped rows add no errors of their own. The profession
    // comes first because errors are expected in the order in which the lists are checked.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].list, "ProfessionDB");
    EXPECT_EQ(errors[0].row, std::to_string(profession->ID));
    EXPECT_NE(errors[0].problem.find("Icon/Profession/Juggler"), std::string::npos);
    EXPECT_EQ(errors[1].list, "EnemyDB");
    EXPECT_NE(errors[1].problem.find("Unicorn"), std::string::npos);
}

TEST_F(ArtTest, AMonsterLookBuildsAndPlaysEachAnimationInTheScene) {
    const auto look = MonsterLooks::Find("GoblinChief");
    ASSERT_NE(look, nullptr);
    // Set inside the callback and used after it; the component belongs to the scene object, so the
    // pointer holds while that scene is loaded.
    platform::MonsterAnimation* animation = nullptr;
    LoadScene([&](platform::Scene& scene) {
        animation = &scene.CreateObject("Enemy").AddComponent<platform::MonsterAnimation>();
        animation->Build(look);
    });
    runner.RunFrames(1);
    for (const auto& part : look->parts) {
        EXPECT_NE(animation->Part(part.name), nullptr) << part.name;
    }
    animation->Play("Attack", false);
    // The same 120 frames are enough to end an attack played once, yet leave the looping walk
    // still playing.
    runner.RunFrames(120);
    EXPECT_TRUE(animation->finished());
    animation->Play("Walk", true);
    runner.RunFrames(120);
    EXPECT_TRUE(animation->isPlaying());
}

// One refused definition. The last field is a fragment that the error message must contain, not
// the whole message.
struct BrokenLook {
    const char* name;
    const char* json;
    const char* named;
};

class MonsterLookReadTest : public testing::TestWithParam<BrokenLook> {};

TEST_P(MonsterLookReadTest, RefusesABrokenDefinitionNamingTheProblem) {
    const auto library = platform::ArtLibrary::Shared();
    // Written as try and catch because the message matters as well as the type. An exception of
    // another type is not caught here and fails the test.
    try {
        MonsterLooks::Read(Json::parse(GetParam().json), *library, "Test.json");
        FAIL() << "accepted " << GetParam().json;
    } catch (const platform::ArtError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().named), std::string::npos)
            << error.what();
    }
}

// NoName also has an empty part list, so its expected text shows that the name is checked first.
// The later rows keep a valid name and one part to reach the check they aim at. 1e30 has no
// fraction but is far beyond an int, and is refused with the same words.
INSTANTIATE_TEST_SUITE_P(
    Table, MonsterLookReadTest,
    testing::Values(
        BrokenLook{"NoName", R"({"parts": []})", "\"name\""},
        BrokenLook{"NoParts", R"({"name": "X", "parts": []})", "\"parts\""},
        BrokenLook{"UnknownPicture",
                   R"({"name": "X", "parts": [{"name": "Body", "picture": "Monster/X/Body"}]})",
                   "no picture \"Monster/X/Body\""},
        BrokenLook{"ShortJoint",
                   R"({"name": "X", "parts": [{"name": "Body", "picture": "Monster/Goblin/Body",
                   "joint": [1]}]})",
                   "\"joint\""},
        BrokenLook{"UnknownMotion",
                   R"({"name": "X", "parts": [{"name": "Body", "picture": "Monster/Goblin/Body"}],
                   "motions": {"Dance": {}}})",
                   "no animation \"Dance\""},
        BrokenLook{"StillMotion",
                   R"({"name": "X", "parts": [{"name": "Body", "picture": "Monster/Goblin/Body"}],
                   "motions": {"Walk": {"seconds": 0}}})",
                   "\"seconds\""},
        BrokenLook{"FractionalOrder",
                   R"({"name": "X", "parts": [{"name": "Body", "picture": "Monster/Goblin/Body",
                   "order": 1e30}]})",
                   "part \"Body\": \"order\" must be a whole number"}),
    testsupport::CaseName());

TEST(MonsterLookTest, AGivenMotionChangesOnlyTheFieldsItNames) {
    const auto library = platform::ArtLibrary::Shared();
    const auto look = MonsterLooks::Read(Json::parse(R"({"name": "X", "parts": [{"name": "Body",
        "picture": "Monster/Goblin/Body", "joint": [0.5, 1], "order": 3, "sway": 7}],
        "motions": {"Walk": {"bob": 0.2}}})"),
                                         *library, "Test.json");
    // The defaults are fetched rather than written out, so tuning them does not break the test.
    // Walk names only bob and keeps its usual seconds; Dead is not named at all and must still be
    // there.
    const auto usual = platform::MonsterLook::DefaultMotions();
    EXPECT_FLOAT_EQ(look.motions.at("Walk").bob, 0.2f);
    EXPECT_FLOAT_EQ(look.motions.at("Walk").seconds, usual.at("Walk").seconds);
    EXPECT_FLOAT_EQ(look.motions.at("Dead").fall, usual.at("Dead").fall);
    ASSERT_EQ(look.parts.size(), 1u);
    EXPECT_FLOAT_EQ(look.parts[0].pivot.y, 1);
    EXPECT_EQ(look.parts[0].sortingOrder, 3);
    EXPECT_FLOAT_EQ(look.parts[0].sway, 7);
}

TEST_F(ArtTest, TheMusicManagerSourcesCarryTheirClipsSharedByPath) {
    MusicManager* manager = nullptr;
    LoadScene([&](platform::Scene& scene) { manager = &SoundObjects::Build(scene); });
    runner.RunFrames(1);
    ASSERT_NE(manager, nullptr);
    const auto& root = manager->gameObject();
    const auto bgm = root.Find("BGM")->GetComponent<platform::AudioSource>()->clip;
    const auto click = root.Find("ButtonClick")->GetComponent<platform::AudioSource>()->clip;
    ASSERT_NE(bgm, nullptr);
    ASSERT_NE(click, nullptr);
    // Compares pointers, not contents: the source and a later load must hold the very same clip.
    EXPECT_EQ(bgm, Resources::LoadAudioClip(SoundObjects::gameMusic));
    EXPECT_GT(bgm->length(), 20);
    EXPECT_LT(click->length(), 0.5);
    EXPECT_NE(Resources::LoadAudioClip("Sound/SwordSwing"), nullptr);
    EXPECT_EQ(Resources::LoadAudioClip("Sound/NoSuchSound"), nullptr);
}

TEST_F(ArtTest, ASoundThatCannotBeMadeIsLoggedAndPlaysAsSilence) {
    const auto assets = dataFolder.parent_path() / "assets";
    std::filesystem::create_directories(assets / "Sound");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything loads it. The text breaks off after the colon and is not valid JSON.
    std::ofstream(assets / "Sound" / "Broken.json") << R"({"voices": )";
    std::vector<std::string> paths = {"Sound/Broken"};
#ifndef _WIN32
    // Opens but fails to read, as a file on a damaged disk does.
    std::filesystem::create_symlink("/proc/self/mem", assets / "Sound" / "Unreadable.json");
    // A read from the start of this file asks for address zero of the process, which is not
    // mapped, so opening works and reading gives an error.
    paths.push_back("Sound/Unreadable");
#endif
    // The asset folder is shared by the whole process, so it is remembered here and put back after
    // the loop.
    const auto shipped = Resources::AssetFolder();
    Resources::SetAssetFolder(assets);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        std::shared_ptr<const platform::AudioClip> clip;
        // A bad sound must not throw; the null clip is the only sign the caller gets, and the
        // reason goes to the log.
        EXPECT_NO_THROW(clip = Resources::LoadAudioClip(path));
        EXPECT_EQ(clip, nullptr);
    }
    Resources::SetAssetFolder(shipped);
    // An absent log becomes an empty text, so the searches below fail with a message.
    const std::string log = platform::TextFile::Read(dataFolder / "log.txt", 1 << 20).value_or("");
    EXPECT_NE(log.find("Sound left out: Sound/Broken"), std::string::npos) << log;
#ifndef _WIN32
    EXPECT_NE(
        log.find("Sound left out: The asset \"" + (assets / "Sound" / "Unreadable.json").string()),
        std::string::npos)
        << log;
#endif
}

}  // namespace
