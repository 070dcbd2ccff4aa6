#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"

namespace platform {
class SpriteRenderer;
}

// The field behind the fighters, one picture per chapter, shown only while a battle runs.
class BattleBackdrop : public platform::Behaviour {
public:
    static constexpr const char* spritePrefix = "Sprites/Backdrops/Chapter";
    // Below every unit and their shadows.
    static constexpr int sortingOrder = -1000;
    static constexpr float viewHeight = 10.8f;

    platform::Ref<platform::SpriteRenderer> view;

    // A chapter without a picture leaves the plain camera colour behind the battle.
    void Show(std::int32_t chapter);
    void Hide();
    // 0 while hidden.
    std::int32_t shownChapter() const { return shownChapter_; }

    static std::string SpriteName(std::int32_t chapter);

private:
    std::int32_t shownChapter_ = 0;
    // A missing picture is reported once per chapter, not once per battle.
    std::set<std::int32_t> reported_;
};
