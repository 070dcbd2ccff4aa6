/*
 * Checks how prefabs, text and sprites are looked up by path through the static Resources
 * registry. Each test begins with one registered prefab and an empty scene, and Resources::Reset
 * runs after it. A failed lookup takes one of two forms: prefabs and text throw a ResourceError
 * that carries the path, while sprites come back as null.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/resources/AssetPath.h"
#include "platform/resources/Resources.h"

namespace platform {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::RegisterPrefab("Prefabs/Marker",
                                  [](Scene& scene, GameObject* parent) -> GameObject& {
                                      // The builder attaches the root to the given parent itself.
                                      // Its position is local and not zero, so a test can tell
                                      // local placement from world placement.
                                      GameObject& root = scene.CreateObject("Marker", parent);
                                      root.transform.localPosition = {2, 3, 0};
                                      root.CreateChild("Label");
                                      return root;
                                  });
    }
    void TearDown() override { Resources::Reset(); }
    Scene scene{"test"};
};

TEST_F(ResourcesTest, InstantiateKeepsOrMovesTheTemplatesPosition) {
    GameObject& holder = scene.CreateObject("holder");
    holder.transform.localPosition = {10, 0, 0};

    GameObject& relative = Resources::Instantiate("Prefabs/Marker", &holder);
    // With true, the template's position is kept as a world position. The holder stands at x 10,
    // so the first copy lands at 10 + 2 = 12 while this one stays at 2, although both are children
    // of the holder.
    GameObject& inWorld = Resources::Instantiate("Prefabs/Marker", &holder, true);

    EXPECT_EQ(relative.parent(), &holder);
    EXPECT_EQ(relative.transform.position(), (Vector3{12, 3, 0}));
    EXPECT_EQ(inWorld.transform.position(), (Vector3{2, 3, 0}));
    EXPECT_NE(relative.Find("Label"), nullptr);
    EXPECT_EQ(holder.children().size(), 2u);
}

TEST_F(ResourcesTest, MissingResourcesAreErrorsThatNameThePath) {
    try {
        Resources::Instantiate("Prefabs/Nothing", &scene.CreateObject("holder"));
        FAIL() << "expected a ResourceError";
    } catch (const ResourceError& error) {
        EXPECT_NE(std::string(error.what()).find("Prefabs/Nothing"), std::string::npos);
    }
    EXPECT_THROW(Resources::LoadText("No/Such/Asset"), ResourceError);
    EXPECT_EQ(Resources::LoadSprite("Icon/Item/Nothing"), nullptr);
}

#ifndef _WIN32
// A file whose every read fails: /proc/self/mem.
// An asset that is there but cannot be read must not load as an empty text.
TEST_F(ResourcesTest, AnUnreadableTextAssetIsAnErrorNotAnEmptyText) {
    namespace fs = std::filesystem;
    const fs::path shipped = Resources::AssetFolder();
    // The process id keeps test runs going on at the same time from deleting each other's folder.
    const fs::path folder =
        fs::temp_directory_path() / ("quillmere-resources-" + std::to_string(getpid()));
    // Clears leftovers first, because create_symlink throws when the link already exists.
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::create_symlink("/proc/self/mem", folder / "Broken.json");
    Resources::SetAssetFolder(folder);

    EXPECT_THROW(Resources::TryLoadText("Broken"), ResourceError);
    EXPECT_THROW(Resources::LoadText("Broken"), ResourceError);

    // The asset folder is static state, so it is put back before the temporary one is removed.
    Resources::SetAssetFolder(shipped);
    fs::remove_all(folder);
}
#endif

TEST_F(ResourcesTest, PathsThatLeaveTheAssetsFolderAreRefused) {
    // This provider answers for names under Icon/, so a null sprite below comes from refusing the
    // path and not from a missing icon.
    Resources::RegisterSpriteProvider("Icon/", [](std::string_view) {
        return std::make_shared<Sprite>("any", Vector2{1, 1}, [] { return PixelImage{}; });
    });
    ASSERT_NE(Resources::LoadSprite("Icon/Item/IronOre"), nullptr);
    // Backslashes count as separators too, and "Icon/.." is refused although it climbs no higher
    // than the assets folder itself.
    for (const char* path :
         {"../CMakeLists", "DataBase/../../CMakeLists", "/etc/hostname", "\\etc\\hostname",
          "Icon/..\\..\\CMakeLists", "Icon/..", "Icon/Item/../../../x"}) {
        try {
            Resources::LoadText(path);
            ADD_FAILURE() << path << " was read";
        } catch (const ResourceError& error) {
            EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        }
        EXPECT_EQ(Resources::LoadSprite(path), nullptr) << path;
    }
    // Two dots matter only as a whole path segment; inside a longer name, as in "a..b", they are
    // ordinary characters.
    for (const char* inside : {"DataBase/DataBaseID", "CompanionJSON/..Ailin", "a..b/c"}) {
        EXPECT_FALSE(AssetPath::Problem(inside)) << inside;
    }
}

TEST_F(ResourcesTest, TextAssetsComeFromTheShippedFolder) {
    const std::string database = Resources::LoadText("DataBase/DataBaseID");
    EXPECT_EQ(database.front(), '{');
}

}  // namespace
}  // namespace platform
