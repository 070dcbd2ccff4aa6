/*
 * Lays the game's art out as a grid of labelled cells, one page per scene. Entries flattens
 * pictures, monster animations and companions into one list of "kind:name" strings; Build cuts a
 * page out of that list and takes each string apart again to choose what to add. Pictures and
 * labels belong to a canvas, while monsters and companions are world objects that ToWorld places
 * over their cells. PageCount and Build each make the list afresh, so its order has to be the same
 * every time.
 */
#include "GalleryScene.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "Art/MonsterLooks.h"
#include "Static/Look.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/CharacterArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/resources/Resources.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/IconCollection.h"
#include "platform/rig/LookText.h"
#include "platform/rig/MonsterAnimation.h"
#include "platform/rig/SpriteCollection.h"
#include "platform/system/Utf8Path.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using platform::GameObject;
using platform::Vector2;

// Eight columns take 8 * 232 = 1856 reference pixels across, and four rows 4 * 236 = 944 down,
// from 110 to 1054.
constexpr float kCellWidth = 232;
constexpr float kCellHeight = 236;
constexpr float kTop = 110;  // below the title
constexpr float kPictureSize = 172;
// Monsters and companions stand in their cell at most this tall, in world units.
constexpr float kStandingHeight = 1.75f;
// These names become part of the entries and reach MonsterAnimation::Play unchanged. Each one adds
// an entry for every monster, so a change here moves what follows on the pages.
constexpr const char* kAnimations[] = {"Idle", "Walk", "Attack", "Dead"};

std::vector<std::string> CompanionNames() {
    std::vector<std::string> names;
    const auto folder = platform::Resources::AssetFolder() / "CompanionJSON";
    std::error_code error;
    // With the error code a folder that is missing or cannot be looked at gives an empty list
    // instead of an exception.
    if (!std::filesystem::is_directory(folder, error)) {
        return names;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") {
            names.push_back(platform::Utf8FromPath(entry.path().stem()));
        }
    }
    // A directory is listed in no particular order; sorting keeps a companion on the same page
    // from run to run.
    std::ranges::sort(names);
    return names;
}

// Centre of a cell in reference pixels from the top left.
Vector2 CellCentre(int slot) {
    // Half the width the columns leave over, which centres the grid. The slot counts row by row:
    // slot 9 is column 1, row 1, so its centre is left + 1.5 * 232 = left + 348 across and 110 +
    // 1.5 * 236 = 464 down. The row needs the integer division done before the cast.
    const float left = (platform::Canvas::referenceWidth - GalleryScene::columns * kCellWidth) / 2;
    return {left + (static_cast<float>(slot % GalleryScene::columns) + 0.5f) * kCellWidth,
            kTop + (static_cast<float>(slot / GalleryScene::columns) + 0.5f) * kCellHeight};
}

// Moves the origin to the canvas centre, turns y upwards and makes 100 reference pixels one world
// unit: a point 100 pixels left of the centre and 50 above it becomes (-1, 0.5).
platform::Vector3 ToWorld(Vector2 reference) {
    return {(reference.x - platform::Canvas::referenceWidth / 2) / 100,
            (platform::Canvas::referenceHeight / 2 - reference.y) / 100, 0};
}

GameObject& AddRect(GameObject& parent, const std::string& name, Vector2 centre, Vector2 size) {
    GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddRectTransform();
    // Both anchors sit at the parent's top left corner, where y counts upwards, hence the minus
    // below. `centre` is therefore measured from the parent's corner, and page coordinates fit
    // only a parent that covers the whole canvas.
    rect.anchorMin = rect.anchorMax = {0, 1};
    rect.anchoredPosition = {centre.x, -centre.y};
    rect.sizeDelta = size;
    return object;
}

void AddLabel(GameObject& parent, Vector2 centre, float width, const std::string& text, float size,
              platform::Color color) {
    // The box is 2.4 times the font size high: 40.8 for a cell's label of size 17.
    auto& label =
        AddRect(parent, "Label", centre, {width, size * 2.4f}).AddComponent<platform::Text>();
    label.text = text;
    label.fontSize = size;
    label.color = color;
    label.alignment = platform::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
}

// `centre` is in page coordinates, so Build passes the sheet as the parent here, not the cell's
// own rectangle.
void AddPicture(GameObject& cell, Vector2 centre, const std::string& name) {
    auto sprite = platform::ArtLibrary::Shared()->MakeSprite(name);
    auto& image = AddRect(cell, "Picture", centre, {kPictureSize, kPictureSize})
                      .AddComponent<platform::Image>();
    image.sprite = sprite;
    // A picture that is not square is fitted into the square box without being stretched.
    image.preserveAspect = true;
    image.raycastTarget = false;
}

// Never 0, so that a flat look still scales.
constexpr float kLeastLookHeight = 0.1f;

void AddMonster(platform::Scene& scene, Vector2 feet, const std::string& name,
                const std::string& animation) {
    const auto look = MonsterLooks::Find(name);
    // An unknown name adds no monster; Build still labels the cell.
    if (!look) {
        return;
    }
    GameObject& monster = scene.CreateObject("Monster " + name);
    monster.transform.localPosition = ToWorld(feet);
    // Tall looks shrink and small ones keep their size: a height of 3.5 gives 1.75 / 3.5 = 0.5, a
    // height of 1 gives 1.75, which is cut to 1.
    const float scale =
        std::min(1.0f, kStandingHeight / std::max(kLeastLookHeight, MonsterLooks::Height(*look)));
    monster.transform.localScale = {scale, scale, 1};
    auto& motion = monster.AddComponent<platform::MonsterAnimation>();
    motion.Build(look);
    motion.Play(animation, true);
}

void AddCompanion(platform::Scene& scene, Vector2 feet, const std::string& name,
                  const platform::SpriteCollection& sprites) {
    GameObject& companion = scene.CreateObject("Companion " + name);
    companion.transform.localPosition = ToWorld(feet);
    companion.transform.localScale = {0.8f, 0.8f, 1};
    auto& rig = companion.AddComponent<platform::CharacterRig>();
    // Problems in the look's text are logged one by one and do not stop the page; the companion's
    // object stays in the scene.
    for (const std::string& problem : platform::LookText::Read(
             platform::Resources::LoadText("CompanionJSON/" + name), rig, sprites)) {
        platform::Log::Warning("Gallery: " + name + ": " + problem);
    }
}

}  // namespace

std::vector<std::string> GalleryScene::Entries() {
    std::vector<std::string> entries;
    for (const std::string& name : platform::ArtLibrary::Shared()->Names()) {
        entries.push_back("picture:" + name);
    }
    for (const std::string& name : MonsterLooks::Names()) {
        for (const char* animation : kAnimations) {
            entries.push_back("monster:" + name + ":" + animation);
        }
    }
    for (const std::string& name : CompanionNames()) {
        entries.push_back("companion:" + name);
    }
    return entries;
}

int GalleryScene::PageCount() {
    // Rounds up: 32 entries make (32 + 31) / 32 = 1 page, 33 make 2. An empty list still counts as
    // one page, so that page 1 is a valid choice.
    return std::max(1, static_cast<int>((Entries().size() + perPage - 1) / perPage));
}

void GalleryScene::Register(int page) {
    // `page` is captured by value because the stored builder outlives this call.
    platform::SceneManager::Register(index, "Gallery",
                                     [page](platform::Scene& scene) { Build(scene, page); });
}

void GalleryScene::Build(platform::Scene& scene, int page) {
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.tag = platform::Camera::mainCameraTag;
    // ToWorld puts everything at z 0, so the camera stands ten units away from that plane.
    camera.transform.localPosition = {0, 0, -10};
    camera.AddComponent<platform::Camera>().backgroundColor = Look::slate;

    // Behind the world, so monsters and companions stand on their cells.
    GameObject& canvas = scene.CreateObject("GalleryCanvas");
    canvas.AddRectTransform().sizeDelta = {platform::Canvas::referenceWidth,
                                           platform::Canvas::referenceHeight};
    auto& layer = canvas.AddComponent<platform::Canvas>();
    layer.renderMode = platform::RenderMode::WorldSpace;
    layer.sortingOrder = -100;
    GameObject& sheet =
        AddRect(canvas, "Sheet",
                {platform::Canvas::referenceWidth / 2, platform::Canvas::referenceHeight / 2},
                {platform::Canvas::referenceWidth, platform::Canvas::referenceHeight});
    sheet.AddComponent<platform::Image>().color = Look::slate;

    const std::vector<std::string> entries = Entries();
    AddLabel(sheet, {platform::Canvas::referenceWidth / 2, 52}, platform::Canvas::referenceWidth,
             "美术图鉴 · 第 " + std::to_string(page) + " / " + std::to_string(PageCount()) +
                 " 页 （共 " + std::to_string(entries.size()) + " 项）",
             40, Look::highlightGold);

    // Filled by the first companion on the page and shared by the later ones; a page without
    // companions never pays for building them.
    platform::SpriteCollection sprites;
    platform::IconCollection icons;
    bool wardrobeBuilt = false;
    // Pages count from 1: page 2 starts at entry 32. A page past the end finds no entries and
    // shows only the title.
    const std::size_t first = static_cast<std::size_t>(page - 1) * perPage;
    for (std::size_t i = first; i < entries.size() && i < first + perPage; ++i) {
        const int slot = static_cast<int>(i - first);
        const Vector2 centre = CellCentre(slot);
        GameObject& cell = AddRect(sheet, "Cell", centre, {kCellWidth - 10, kCellHeight - 10});
        cell.AddComponent<platform::Image>().color = Look::raisedSlate;
        const std::string& entry = entries[i];
        // Only the first colon separates the kind: "monster:Slime:Walk" gives "monster" and
        // "Slime:Walk", which is split again below.
        const auto kindEnd = entry.find(':');
        const std::string kind = entry.substr(0, kindEnd);
        const std::string name = entry.substr(kindEnd + 1);
        // The feet stand 118 - 44 = 74 pixels below the cell's centre, 20 above the middle of the
        // label.
        const Vector2 feet{centre.x, centre.y + kCellHeight / 2 - 44};
        if (kind == "picture") {
            // Raised by 16, the 172 pixel box ends 70 below the centre, just clear of the label's
            // box, which begins at 94 - 20.4 = 73.6.
            AddPicture(sheet, {centre.x, centre.y - 16}, name);
        } else if (kind == "monster") {
            // A monster's name must hold no colon itself, or the cut falls inside the name.
            const auto split = name.find(':');
            AddMonster(scene, feet, name.substr(0, split), name.substr(split + 1));
        } else {
            if (!wardrobeBuilt) {
                platform::CharacterArt::BuildCollections(sprites, icons);
                wardrobeBuilt = true;
            }
            AddCompanion(scene, feet, name, sprites);
        }
        // A monster's label keeps its animation, as in "Slime:Walk", which tells its cells apart.
        AddLabel(sheet, {centre.x, centre.y + kCellHeight / 2 - 24}, kCellWidth - 8, name, 17,
                 platform::Color::White());
    }
}
