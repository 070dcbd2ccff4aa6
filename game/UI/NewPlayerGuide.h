#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasWalker.h"

class AdventurePanel;
struct J_Data;

namespace platform {
class Button;
class Text;
}  // namespace platform

// Leads a new player through the first loop with a pointer on the real buttons: to the
// adventure, the first stage, its fight, the stage made the idle stage, the bag, its auto-equip
// and the professions. A step is done by pressing its button; until then the pointer stands on
// the nearest button on the way to it that the player can press now, or nowhere (in a fight).
// The defeat panel's 背包 and 职业 do their steps too. The pointer takes no press, but its skip
// button's. Its step is kept in the save, and a player
// who got anywhere before (a save of an earlier version) never sees it.
class NewPlayerGuide : public platform::Behaviour {
public:
    // The buttons a pointer can stand on.
    enum class Place {
        adventureMenu,
        firstStage,
        enter,
        guaJi,
        victoryExit,
        defeatExit,
        bagMenu,
        autoEquip,
        skillMenu,
    };
    static constexpr std::size_t placeCount = 9;
    // GameManager::guideStep from here on is a guide done with.
    static constexpr std::int32_t stepCount = 7;
    // How often the guide looks again for where to point, in real seconds, and after every
    // press: a look walks the whole UI as a press does. Between looks the pointer follows its
    // button.
    static constexpr float lookEvery = 0.25f;

    // By Place, handed over by the scene builder; the first stage's slot is made as the
    // adventure screen starts, so the guide takes it from there.
    std::array<platform::Ref<platform::Button>, placeCount> buttons;
    platform::Ref<AdventurePanel> adventurePanel;
    // The defeat panel's ways to the bag and the professions: a press of one does the step of
    // the menu's button to the same screen.
    platform::Ref<platform::Button> defeatBag;
    platform::Ref<platform::Button> defeatSkill;
    // The pointer: a frame around the button and a bubble beside it saying what it does, with
    // the skip button.
    platform::Ref<platform::GameObject> pointer;
    platform::Ref<platform::GameObject> frame;
    platform::Ref<platform::GameObject> bubble;
    platform::Ref<platform::Text> hint;
    // Left out over a panel that takes the whole window, where only the panel's buttons work.
    platform::Ref<platform::GameObject> skip;
    // In reference pixels of the canvas: the middle of the menu bar's free part, where the bubble
    // of a menu button goes.
    platform::Vector2 menuBarSpot;

    static bool IsDone();
    // The button the pointer stands on now, if any.
    platform::Button* PointedAt() const { return pointedAt_.get(); }

    void OnSkipClick();

protected:
    void Start() override;
    void Update() override;

private:
    // A save from before the guide, or one it never saw, that has got anywhere: a stage
    // cleared, something earned or found.
    static bool HoldsProgress(const J_Data& record);
    platform::Button* ButtonAt(Place place);
    // The other button that opens what the one at `place` opens, if any.
    platform::Button* OtherWayTo(Place place) const;
    // Waits for the press of the current step's button.
    void FollowStep();
    void Advance();
    void Finish();
    void Look();
    bool Pressable(const platform::Button& button,
                   const std::vector<platform::PlacedGraphic>& placed) const;
    void PointAt(platform::Button& button, Place place, bool inModal);
    // Moves with the button pointed at, or hides when it is plainly gone.
    void Keep();
    void Hide();

    platform::Ref<platform::Button> followed_;
    platform::Subscription stepDone_;
    platform::Subscription otherWayDone_;
    platform::Ref<platform::Button> pointedAt_;
    Place pointedPlace_ = Place::adventureMenu;
    bool pointedInModal_ = false;
    float sinceLook_ = lookEvery;
    // A press let go since the last look may have changed what can be pressed.
    std::uint64_t releasesSeen_ = 0;
};
