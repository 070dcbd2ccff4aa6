/*
 * Loads a chapter's picture, scales it to the view height and shows it, or hides the object when
 * it cannot be drawn.
 */
#include "Battle/BattleBackdrop.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Resources.h"

std::string BattleBackdrop::SpriteName(std::int32_t chapter) {
    return spritePrefix + std::to_string(chapter);
}

void BattleBackdrop::Show(std::int32_t chapter) {
    auto sprite = platform::Resources::LoadSprite(SpriteName(chapter));
    // The height test also protects the division below from zero.
    if (!sprite || !view || sprite->worldSize().y <= 0) {
        if (reported_.insert(chapter).second) {
            platform::Log::Warning("No battle backdrop for chapter " + std::to_string(chapter));
        }
        Hide();
        return;
    }
    // Painted at whatever resolution the art library uses, it always fills the view.
    const float scale = viewHeight / sprite->worldSize().y;
    // One factor for both axes keeps the proportions: a sprite 5.4 units high gets 10.8 / 5.4 = 2.
    view->transform().localScale = {scale, scale, 1};
    view->sprite = std::move(sprite);
    view->sortingOrder = sortingOrder;
    gameObject().SetActive(true);
    shownChapter_ = chapter;
}

void BattleBackdrop::Hide() {
    gameObject().SetActive(false);
    shownChapter_ = 0;
}
