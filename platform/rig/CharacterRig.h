#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Color.h"
#include "platform/render/Sprite.h"
#include "platform/rig/RigPose.h"
#include "platform/rig/WeaponType.h"

namespace platform {

class Animator;
class GameObject;
class SortingGroup;
class SpriteRenderer;

using SpritePtr = std::shared_ptr<const Sprite>;

struct FacialExpression {
    std::string name;
    SpritePtr eyebrows{};
    SpritePtr eyes{};
    SpritePtr mouth{};
    Color eyeColor = Color::White();
};

enum class RigStance { Ready, Running, FallenBackward, FallenForward };

// A layered 2D character: one child object with a SpriteRenderer per layer, inside a
// SortingGroup on the rig's object, posed by rotating its joints over game time.
//
// Art faces right, 1 unit = 100 px, the rig's origin at its feet. Each sprite's pivot is the
// joint it hangs from: legs, arm parts and hands at their top centre, torso, belt and head
// parts at their centre, cape at its top, shield at its centre, weapons and bows at the grip.
// Weapons and bows are painted upright, as held by a forward-stretched arm; the arrow points
// forward.
//
// Armour list (painted to match, "back" = the side away from the viewer when facing right):
//   0 back shoulder    1 front shoulder
//   2 back upper arm   3 back forearm     4 back hand
//   5 front upper arm  6 front forearm    10 front hand
//   7 back leg         9 front leg        8 belt          11 torso
// Bow list: 0 the arrow (drawn nocked until released), 1 the bow, 2 its string.
//
// Back to front: cape, back-hand weapon, back arm, back leg, front leg, torso, belt, head,
// face, beard, mask, hair, glasses, helmet, bow, front-hand weapon, front arm, shield.
//
// Facing: mirror the rig object's x scale; the joints follow the mirror.
class CharacterRig : public Behaviour {
public:
    static constexpr int kArmorCount = 12;
    static constexpr std::string_view kBowShotTrigger = "SimpleBowShot";

    CharacterRig();
    ~CharacterRig() override;

    SpritePtr head;
    SpritePtr helmet;
    SpritePtr shield;
    SpritePtr primaryMeleeWeapon;
    SpritePtr secondaryMeleeWeapon;
    SpritePtr cape;
    SpritePtr hair;
    SpritePtr beard;
    SpritePtr ears;
    SpritePtr earrings;
    SpritePtr mask;
    SpritePtr glasses;
    std::array<SpritePtr, kArmorCount> armor;
    std::vector<SpritePtr> bow;
    // 0 everyday, 1 fighting, 2 fallen; a missing sprite falls back to expression 0's.
    std::vector<FacialExpression> expressions{{"Default"}, {"Angry"}, {"Dead"}};
    bool fullHair = false;
    bool showHelmet = true;
    WeaponType weaponType = WeaponType::Melee1H;
    // Animates on real time, so a pose can finish while the game clock stands still (a fall at
    // the end of a battle); game time otherwise.
    bool unscaledTime = false;

    // Puts the settings above onto the layers. Hair and beard colours stay on their renderers;
    // the eye colour comes from the current expression.
    void Initialize();

    SpriteRenderer& hairRenderer();
    SpriteRenderer& beardRenderer();
    SpriteRenderer& eyebrowsRenderer();
    SpriteRenderer& eyesRenderer();
    SpriteRenderer& mouthRenderer();
    SpriteRenderer& earringsRenderer();
    Animator& animator();
    SortingGroup& sortingGroup();
    // A layer renderer's colour; white before the layers exist.
    Color LayerColor(std::string_view name) const;
    // A layer's object by name ("Helmet", "Hair", "Armor7", "Bow", "MeleeWeapon" ...), or null.
    GameObject* Layer(std::string_view name);

    int expression() const { return expression_; }
    void SetExpression(int index);

    RigStance stance() const { return stance_; }
    void SetReady();
    void SetRunning();
    void FallBackward();
    void FallForward();
    // Back to the ready pose with the everyday face, any swing or shot dropped.
    void ResetAnimation();

    void Slash();
    void Jab();
    void BowShot();
    bool isAttacking() const { return action_ != Action::None; }
    // The pose applied last, before mirroring.
    const RigPose& pose() const { return pose_; }

protected:
    void Awake() override;
    void Update() override;

private:
    enum class Action { None, Slash, Jab, BowShot };
    struct Layers;

    void Build();
    void SetStance(RigStance stance);
    void StartAction(Action action);
    RigPose CurrentPose() const;
    void ApplyPose();
    void ApplyExpression();
    void ShowLayer(std::string_view name, const SpritePtr& sprite, bool shown = true);
    void ShowWeapons();
    void ShowArrow();

    std::unique_ptr<Layers> layers_;
    int expression_ = 0;
    RigStance stance_ = RigStance::Ready;
    float stanceSeconds_ = 0;
    Action action_ = Action::None;
    float actionSeconds_ = 0;
    RigPose pose_;
};

}  // namespace platform
