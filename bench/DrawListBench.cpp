/*
 * Times two jobs over the same made-up battle scene: building its draw list at 1920 by 1080, and
 * finding what a pointer position hits in its UI. BuildBattle fills an empty Scene, and each
 * benchmark calls it before its timing loop, so set-up cost stays out of the figures. The scene is
 * not changed between iterations by the code here, which makes every pass repeat the same call
 * with the same arguments.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiInput.h"

namespace {

using namespace platform;

// A battle-sized frame: four rigs of 40 parts, a backdrop, hp bars, and a screen canvas with a
// 40-slot bag grid and 20 labelled buttons.
void BuildBattle(Scene& scene) {
    // One sprite is shared by the backdrop, the rig parts and the bag slots. Its callback gives
    // back an empty PixelImage, so the scene needs no picture file.
    auto sprite = std::make_shared<Sprite>("part", Vector2{64, 64}, [] { return PixelImage{}; });
    GameObject& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<Camera>();
    scene.CreateObject("Backdrop").AddComponent<SpriteRenderer>().sprite = sprite;
    for (int unit = 0; unit < 4; ++unit) {
        GameObject& rig = scene.CreateObject("Unit" + std::to_string(unit));
        // The rigs stand in one column, 1.4 apart: y is 0.8, -0.6, -2.0 and -3.4 for units 0 to 3.
        rig.transform.localPosition = {-6.5f, 0.8f - 1.4f * static_cast<float>(unit), 0};
        // Part orders 0 to 39 repeat in every rig, so the group's own order is what tells the rigs
        // apart.
        rig.AddComponent<SortingGroup>().sortingOrder = unit;
        for (int part = 0; part < 40; ++part) {
            auto& renderer = rig.CreateChild("Part").AddComponent<SpriteRenderer>();
            renderer.sprite = sprite;
            renderer.sortingOrder = part;
        }
        GameObject& bar = rig.CreateChild("HpCanvas");
        bar.AddRectTransform({{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 12}});
        bar.AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
        GameObject& fill = bar.CreateChild("Fill");
        fill.AddRectTransform(RectTransform::Stretch());
        Image& image = fill.AddComponent<Image>();
        image.type = Image::Type::Filled;
        image.fillAmount = 0.5f;
    }
    GameObject& ui = scene.CreateObject("UI_Canvas");
    ui.AddRectTransform();
    ui.AddComponent<Canvas>();
    GameObject& bag = ui.CreateChild("Bag");
    bag.AddRectTransform({{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-200, -300}});
    bag.AddComponent<GridLayoutGroup>();
    for (int slot = 0; slot < 40; ++slot) {
        GameObject& cell = bag.CreateChild("Slot");
        cell.AddRectTransform();
        cell.AddComponent<Image>().sprite = sprite;
        GameObject& count = cell.CreateChild("Count");
        count.AddRectTransform(RectTransform::Stretch());
        count.AddComponent<Text>().text = "x" + std::to_string(slot);
    }
    for (int i = 0; i < 20; ++i) {
        GameObject& button = ui.CreateChild("Btn");
        // Steps of 90 with a width of 80 leave gaps of 10; the last button starts at 1710.
        button.AddRectTransform(
            {{0, 0}, {0, 0}, {0, 0}, {static_cast<float>(i) * 90, 10}, {80, 60}});
        button.AddComponent<Image>();
        button.AddComponent<Button>();
        GameObject& label = button.CreateChild("Text");
        label.AddRectTransform(RectTransform::Stretch());
        label.AddComponent<Text>().text = "按钮";
    }
}

void BM_BuildDrawList(benchmark::State& state) {
    Scene scene{"bench"};
    BuildBattle(scene);
    for (auto _ : state) {
        // DoNotOptimize keeps the otherwise unused result alive, so the compiler cannot drop the
        // call being timed.
        benchmark::DoNotOptimize(BuildDrawList(scene, 1920, 1080));
    }
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
    Scene scene{"bench"};
    BuildBattle(scene);
    for (auto _ : state) {
        benchmark::DoNotOptimize(UiInput::Raycast({500, 1050}, &scene));
    }
}
BENCHMARK(BM_Raycast)->Unit(benchmark::kMicrosecond);

}  // namespace
