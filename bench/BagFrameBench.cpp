// The main thread's time for a frame of the bag screen in a window, with `pieces` in the bag (200
// is full): at rest (nothing changes, so nothing is drawn) and while the wheel turns the list a
// notch every frame (every frame is drawn). Run it in a window (Xvfb).
//
// Xvfb 1920x1080 (OpenGL on llvmpipe), Release in build-rel/, a machine shared with seven other
// builds (load 15-20), interleaved runs, CPU time of the main thread a frame. The first two
// columns: at rest pinned to one CPU, scrolling not (llvmpipe draws on the main thread alone
// when pinned to one); the others: everything pinned to seven CPUs, each pair of columns from
// the same runs:
//
//   (us)                       before    casts kept  casts kept   atlas    atlas  cells hidden
//   BagAtRest/pieces:50        469-497     89-94       78-79      76-80    77-78      75-86
//   BagAtRest/pieces:200       739-744    137-140     126-127    127-130  124-133     87-93
//   BagScrolling/pieces:50    2990-3357  1669-1879   1394-1489   873-928  792-806    900-957
//   BagScrolling/pieces:200   3112-3766  2109-2463   1673-1893   916-973  992-993    977-983
//
// Instructions of a frame at rest (callgrind, --toggle-collect='*TimedFrame*'), which the
// timings above blur: 1.35 M at 50 pieces and 2.06 M at 200 before the hidden cells were passed
// over, 1.42 M and 1.52 M after.
//
// Before, every frame's walks over the canvases and the world cast each component of each object
// to a graphic, a group, a mask, a canvas and so on, and a cast that fails compares class names:
// nine tenths of a frame at rest. A component now keeps the answers. Scrolling then spent most of
// the main thread handing llvmpipe one draw call for each icon, frame, label and fill; with the
// small pictures and labels packed into a few atlas pages, the draws that follow each other from
// one page are one call. At rest the walks still went through every slot of the list; they now
// pass over the slots the list's view hides (ScrollRect::Hides), so a full bag costs about what
// its visible rows do.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Bag/BagManager.h"
#include "Harness/ScratchRun.h"
#include "Json/JsonUse.h"
#include "Managers/GameManager.h"
#include "Scenes/GameScene.h"
#include "bench/EquipmentBag.h"
#include "platform/backend/sdl/SdlApp.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiDriver.h"
#include "platform/ui/UiInput.h"
#include "platform/ui/VisibleUi.h"

namespace {

constexpr double kFrame = 1.0 / 60;

void Press(const std::string& label) {
    const auto widgets = platform::VisibleUi().WidgetsLabelled(label);
    if (widgets.size() != 1) {
        throw std::runtime_error("no one button reads " + label);
    }
    platform::Click(*widgets.front());
}

// A player's game with a bag of `pieces`, its bag screen open in a window.
class WindowedBag {
public:
    explicit WindowedBag(std::int64_t pieces) : run_(3), pieces_(pieces) {
        JsonUse::StoreRecord(EquipmentBag(pieces));
        app_ = std::make_unique<platform::SdlApp>();
        platform::SceneManager::LoadScene(GameScene::index);
        Frames(2);
        Press("背包");
        Frames(2);
    }
    WindowedBag(const WindowedBag&) = delete;
    WindowedBag& operator=(const WindowedBag&) = delete;

    platform::SdlApp& app() const { return *app_; }

    void Frames(int count) const {
        for (int frame = 0; frame < count; ++frame) {
            app_->Frame(kFrame);
        }
    }

    // The list of the bag's slots; null when the bag does not hold every piece.
    platform::ScrollRect* List() const {
        const auto entry = platform::VisibleUi().ListEntryContaining("");
        if (!entry ||
            BagManager::instance->GetItemList().size() != static_cast<std::size_t>(pieces_)) {
            return nullptr;
        }
        return entry->view.get();
    }

    // Turns the wheel a notch over the list, the other way at either end; true when it turned
    // back.
    bool TurnWheel(platform::ScrollRect& list) {
        const auto rect = platform::RectLayout::WindowRect(
            list.gameObject(), platform::Screen::width, platform::Screen::height);
        const platform::Vector2 middle{rect->x + rect->w / 2, rect->y + rect->h / 2};
        const float before = list.offset();
        platform::UiInput::Wheel(middle, notches_);
        if (list.offset() != before) {
            return false;
        }
        notches_ = -notches_;
        platform::UiInput::Wheel(middle, notches_);
        return true;
    }

private:
    ScratchRun run_;
    std::int64_t pieces_;
    std::unique_ptr<platform::SdlApp> app_;
    float notches_ = -1;
};

// A function of its own, so that callgrind can count the timed frames alone
// (--toggle-collect='*TimedFrame*').
[[gnu::noinline]] void TimedFrame(const WindowedBag& bag) {
    bag.app().Frame(kFrame);
}

void BagAtRest(benchmark::State& state) {
    WindowedBag bag(state.range(0));
    if (!bag.List()) {
        state.SkipWithError("the bag does not hold every piece in its list");
        return;
    }
    const auto presented = bag.app().renderer().presentCount();
    for (auto _ : state) {
        TimedFrame(bag);
    }
    if (bag.app().renderer().presentCount() != presented) {
        state.SkipWithError("the bag at rest was drawn again");
    }
}
BENCHMARK(BagAtRest)->ArgName("pieces")->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

void BagScrolling(benchmark::State& state) {
    WindowedBag bag(state.range(0));
    platform::ScrollRect* list = bag.List();
    if (!list) {
        state.SkipWithError("the bag does not hold every piece in its list");
        return;
    }
    // Down to the end and back once first, so that every icon is painted before the count.
    for (int turns = 0; turns < 2;) {
        turns += bag.TurnWheel(*list) ? 1 : 0;
        bag.Frames(1);
    }
    const auto presented = bag.app().renderer().presentCount();
    for (auto _ : state) {
        bag.TurnWheel(*list);
        TimedFrame(bag);
    }
    const auto drawn = bag.app().renderer().presentCount() - presented;
    if (drawn != static_cast<std::uint64_t>(state.iterations())) {
        state.SkipWithError("a frame of the turning list was not drawn");
    }
}
BENCHMARK(BagScrolling)->ArgName("pieces")->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
