/*
 * Builds a tree of joint objects with one sprite object per layer, then puts sprites on the layers
 * and turns the joints at every update. Two tables drive the tree: one places the joints, the
 * other hangs the layers on them. The stance and the action each have their own clock; both feed a
 * pose that is worked out afresh and written to the joints. The tree is built once, on first need,
 * so accessors and stance changes may come before the component wakes. After sprite fields change,
 * Initialize has to run to bring them onto the layers.
 */
#include "platform/rig/CharacterRig.h"

#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Animator.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/rig/RigMotion.h"

namespace platform {

namespace {

// The values index kBones and Layers::bones, so the order here and in kBones must match. A parent
// has to come before its children, because Build looks it up among the joints already made.
enum Bone {
    kBody,
    kLegBack,
    kLegFront,
    kChest,
    kHead,
    kArmBack,
    kForearmBack,
    kHandBack,
    kArmFront,
    kForearmFront,
    kHandFront,
    kBoneCount,
};

struct BoneSpec {
    const char* name;
    int parent;  // -1: the rig object
    Vector2 position;
};

// Segment lengths, used as the downward offsets of the forearm and hand joints. With no joint
// turned, a hand sits at 0.36 - 0.17 - 0.15 = 0.04 above the chest joint.
constexpr float kUpperArm = 0.17f;
constexpr float kForearm = 0.15f;

constexpr BoneSpec kBones[kBoneCount] = {
    {"Body", -1, {0, RigMotion::kHipHeight}},
    {"LegBack", kBody, {-0.05f, 0}},
    {"LegFront", kBody, {0.05f, 0}},
    {"Chest", kBody, {0, 0}},
    {"Neck", kChest, {0, 0.42f}},
    {"ArmBack", kChest, {-0.06f, 0.36f}},
    {"ForearmBack", kArmBack, {0, -kUpperArm}},
    {"HandBack", kForearmBack, {0, -kForearm}},
    {"ArmFront", kChest, {0.06f, 0.36f}},
    {"ForearmFront", kArmFront, {0, -kUpperArm}},
    {"HandFront", kForearmFront, {0, -kForearm}},
};

// One drawable layer. The name is both its object's name and its key in Layers::renderers, so it
// must be unique and match the strings passed to ShowLayer. Position and rotation are relative to
// the joint.
struct LayerSpec {
    const char* name;
    Bone bone;
    int sortingOrder;
    Vector2 position;
    float rotation = 0;
};

constexpr float kHeldUpright = -90;  // a hanging hand holds upright what points forward
constexpr Vector2 kHeadCentre{0, 0.14f};

const LayerSpec kLayers[] = {
    {"Cape", kChest, 5, {-0.02f, 0.36f}},
    {"SecondaryMeleeWeapon", kHandBack, 8, {}, kHeldUpright},
    {"Armor2", kArmBack, 10, {}},
    {"Armor3", kForearmBack, 11, {}},
    {"Armor4", kHandBack, 12, {}},
    {"Armor0", kArmBack, 13, {}},
    {"Armor7", kLegBack, 20, {}},
    {"Armor9", kLegFront, 22, {}},
    {"Armor11", kChest, 30, {0, 0.2f}},
    {"Armor8", kBody, 32, {}},
    {"Head", kHead, 40, kHeadCentre},
    {"Ears", kHead, 41, kHeadCentre},
    {"Earrings", kHead, 42, kHeadCentre},
    {"Eyes", kHead, 44, kHeadCentre},
    {"Mouth", kHead, 44, kHeadCentre},
    {"Eyebrows", kHead, 45, kHeadCentre},
    {"Beard", kHead, 46, kHeadCentre},
    {"Mask", kHead, 47, kHeadCentre},
    {"Hair", kHead, 48, kHeadCentre},
    {"Glasses", kHead, 49, kHeadCentre},
    {"Helmet", kHead, 50, kHeadCentre},
    {"Bow", kHandFront, 58, {}, kHeldUpright},
    {"BowString", kHandFront, 59, {}, kHeldUpright},
    {"Arrow", kHandFront, 60, {}, kHeldUpright},
    {"MeleeWeapon", kHandFront, 62, {}, kHeldUpright},
    {"Armor5", kArmFront, 64, {}},
    {"Armor6", kForearmFront, 65, {}},
    {"Armor10", kHandFront, 66, {}},
    {"Armor1", kArmFront, 67, {}},
    {"Shield", kChest, 70, {0.14f, 0.18f}},
};

constexpr int kArrowIndex = 0;
constexpr int kBowIndex = 1;
constexpr int kBowStringIndex = 2;

// A bow list may have fewer than three sprites; a missing place gives null, which hides its layer.
SpritePtr At(const std::vector<SpritePtr>& sprites, std::size_t index) {
    return index < sprites.size() ? sprites[index] : nullptr;
}

}  // namespace

// Pointers into the rig's object tree, filled once by Build; the struct owns none of the objects.
struct CharacterRig::Layers {
    std::array<GameObject*, kBoneCount> bones{};
    std::map<std::string, SpriteRenderer*, std::less<>> renderers;
    SortingGroup* sortingGroup = nullptr;
    Animator* animator = nullptr;

    // The name must be one of those in kLayers; Layer and LayerColor are the lookups that take any
    // name.
    SpriteRenderer& Renderer(std::string_view name) { return *renderers.find(name)->second; }
};

// Defaulted here, where Layers is complete, because unique_ptr needs the full type to delete it.
CharacterRig::CharacterRig() = default;
CharacterRig::~CharacterRig() = default;

// Does nothing after the first call, so methods that need the layers can simply call it first. A
// SortingGroup or Animator already on the object is reused. The sprite fields aren't applied here;
// that is left to Initialize.
void CharacterRig::Build() {
    if (layers_) {
        return;
    }
    layers_ = std::make_unique<Layers>();
    GameObject& rig = gameObject();
    layers_->sortingGroup = rig.GetComponent<SortingGroup>();
    if (!layers_->sortingGroup) {
        layers_->sortingGroup = &rig.AddComponent<SortingGroup>();
    }
    layers_->animator = rig.GetComponent<Animator>();
    if (!layers_->animator) {
        layers_->animator = &rig.AddComponent<Animator>();
    }
    for (int bone = 0; bone < kBoneCount; ++bone) {
        const BoneSpec& joint = kBones[bone];
        GameObject& parent = joint.parent < 0 ? rig : *layers_->bones[joint.parent];
        GameObject& object = parent.CreateChild(joint.name);
        object.transform.localPosition = {joint.position.x, joint.position.y, 0};
        layers_->bones[bone] = &object;
    }
    for (const LayerSpec& layer : kLayers) {
        GameObject& object = layers_->bones[layer.bone]->CreateChild(layer.name);
        object.transform.localPosition = {layer.position.x, layer.position.y, 0};
        object.transform.localRotation = layer.rotation;
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sortingOrder = layer.sortingOrder;
        object.SetActive(false);
        layers_->renderers.emplace(layer.name, &renderer);
    }
    ApplyPose();
}

void CharacterRig::Awake() {
    Build();
}

void CharacterRig::Initialize() {
    Build();
    ShowLayer("Head", head);
    ShowLayer("Ears", ears);
    ShowLayer("Earrings", earrings);
    ShowLayer("Beard", beard);
    ShowLayer("Mask", mask);
    ShowLayer("Glasses", glasses);
    ShowLayer("Cape", cape);
    // Hair gives way only to a helmet that is really drawn: with showHelmet set but no helmet
    // sprite, helmetShown is false and the hair stays. With fullHair it stays under a helmet too.
    const bool helmetShown = showHelmet && helmet;
    ShowLayer("Helmet", helmet, showHelmet);
    ShowLayer("Hair", hair, !helmetShown || fullHair);
    for (int i = 0; i < kArmorCount; ++i) {
        // The index is part of the layer name, so armor[7] goes to "Armor7" on the back leg.
        ShowLayer("Armor" + std::to_string(i), armor[static_cast<std::size_t>(i)]);
    }
    ShowWeapons();
    ApplyExpression();
    ApplyPose();
}

// The weapon type decides which held layers show: a bow hides the primary weapon, only a pair
// shows the second one, and the shield needs a one-handed type. Sprites that don't fit the type
// stay in their fields, ready for a change of type.
void CharacterRig::ShowWeapons() {
    const bool bowDrawn = weaponType == WeaponType::Bow;
    const bool oneHanded = weaponType == WeaponType::Melee1H || weaponType == WeaponType::Firearm1H;
    ShowLayer("MeleeWeapon", primaryMeleeWeapon, !bowDrawn);
    ShowLayer("SecondaryMeleeWeapon", secondaryMeleeWeapon, weaponType == WeaponType::MeleePaired);
    ShowLayer("Shield", shield, oneHanded);
    ShowLayer("Bow", At(bow, kBowIndex), bowDrawn);
    ShowLayer("BowString", At(bow, kBowStringIndex), bowDrawn);
    ShowArrow();
}

// The arrow disappears once a shot reaches its release time and comes back when the action ends or
// restarts, so this must run after action_ or actionSeconds_ changes.
void CharacterRig::ShowArrow() {
    const bool nocked =
        action_ != Action::BowShot || actionSeconds_ < RigMotion::kBowReleaseSeconds;
    ShowLayer("Arrow", At(bow, kArrowIndex), weaponType == WeaponType::Bow && nocked);
}

// The sprite is stored even when the layer is hidden. A null sprite hides the layer whatever
// `shown` says, and SetActive is called only when the state changes.
void CharacterRig::ShowLayer(std::string_view name, const SpritePtr& sprite, bool shown) {
    SpriteRenderer& renderer = layers_->Renderer(name);
    renderer.sprite = sprite;
    GameObject& object = renderer.gameObject();
    if (object.activeSelf() != (shown && sprite)) {
        object.SetActive(shown && sprite);
    }
}

void CharacterRig::ApplyExpression() {
    if (expressions.empty()) {
        return;
    }
    const FacialExpression& everyday = expressions.front();
    // The list is a public field and may have become shorter since the expression was chosen; the
    // index then goes back to 0.
    if (expression_ >= static_cast<int>(expressions.size())) {
        expression_ = 0;
    }
    const FacialExpression& face = expressions[static_cast<std::size_t>(expression_)];
    auto either = [](const SpritePtr& own, const SpritePtr& fallback) {
        return own ? own : fallback;
    };
    ShowLayer("Eyebrows", either(face.eyebrows, everyday.eyebrows));
    ShowLayer("Eyes", either(face.eyes, everyday.eyes));
    ShowLayer("Mouth", either(face.mouth, everyday.mouth));
    eyesRenderer().color = face.eyeColor;
}

// An index outside the list logs a warning and leaves the current face as it was.
void CharacterRig::SetExpression(int index) {
    if (index < 0 || index >= static_cast<int>(expressions.size())) {
        Log::Warning("CharacterRig: no expression " + std::to_string(index));
        return;
    }
    Build();
    expression_ = index;
    ApplyExpression();
}

SpriteRenderer& CharacterRig::hairRenderer() {
    Build();
    return layers_->Renderer("Hair");
}

SpriteRenderer& CharacterRig::beardRenderer() {
    Build();
    return layers_->Renderer("Beard");
}

SpriteRenderer& CharacterRig::eyebrowsRenderer() {
    Build();
    return layers_->Renderer("Eyebrows");
}

SpriteRenderer& CharacterRig::eyesRenderer() {
    Build();
    return layers_->Renderer("Eyes");
}

SpriteRenderer& CharacterRig::mouthRenderer() {
    Build();
    return layers_->Renderer("Mouth");
}

SpriteRenderer& CharacterRig::earringsRenderer() {
    Build();
    return layers_->Renderer("Earrings");
}

Animator& CharacterRig::animator() {
    Build();
    return *layers_->animator;
}

SortingGroup& CharacterRig::sortingGroup() {
    Build();
    return *layers_->sortingGroup;
}

Color CharacterRig::LayerColor(std::string_view name) const {
    if (!layers_) {
        return Color::White();
    }
    auto found = layers_->renderers.find(name);
    return found == layers_->renderers.end() ? Color::White() : found->second->color;
}

GameObject* CharacterRig::Layer(std::string_view name) {
    Build();
    auto found = layers_->renderers.find(name);
    return found == layers_->renderers.end() ? nullptr : &found->second->gameObject();
}

// The clock restarts only when the stance changes, so calling SetRunning every frame doesn't hold
// the run at its first moment.
void CharacterRig::SetStance(RigStance stance) {
    Build();
    if (stance_ != stance) {
        stance_ = stance;
        stanceSeconds_ = 0;
    }
    ApplyPose();
}

void CharacterRig::SetReady() {
    SetStance(RigStance::Ready);
}

void CharacterRig::SetRunning() {
    SetStance(RigStance::Running);
}

// Drops a running attack, then shows face 2. With fewer than three expressions SetExpression only
// warns and the face stays.
void CharacterRig::FallBackward() {
    action_ = Action::None;
    SetStance(RigStance::FallenBackward);
    SetExpression(2);
}

void CharacterRig::FallForward() {
    action_ = Action::None;
    SetStance(RigStance::FallenForward);
    SetExpression(2);
}

void CharacterRig::ResetAnimation() {
    Build();
    action_ = Action::None;
    // A shot still waiting on the trigger would otherwise start at the next Update.
    animator().ResetTrigger(kBowShotTrigger);
    // Set directly, because SetStance keeps the clock running when the stance is already Ready.
    stance_ = RigStance::Ready;
    stanceSeconds_ = 0;
    expression_ = 0;
    ApplyExpression();
    ShowArrow();
    ApplyPose();
}

void CharacterRig::Slash() {
    StartAction(Action::Slash);
}

void CharacterRig::Jab() {
    StartAction(Action::Jab);
}

void CharacterRig::BowShot() {
    StartAction(Action::BowShot);
}

// A new action replaces the one under way and starts from zero, so a second Slash during a slash
// begins the swing again.
void CharacterRig::StartAction(Action action) {
    Build();
    action_ = action;
    actionSeconds_ = 0;
    ShowArrow();
    ApplyPose();
}

void CharacterRig::Update() {
    // Taken before the clocks advance, so a triggered shot already moves by this frame's step.
    if (animator().ConsumeTrigger(kBowShotTrigger)) {
        BowShot();
    }
    const float step = unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
    stanceSeconds_ += step;
    if (action_ != Action::None) {
        actionSeconds_ += step;
        const float length =
            action_ == Action::BowShot ? RigMotion::kBowShotSeconds : RigMotion::kSwingSeconds;
        // The action ends before ShowArrow runs, so the arrow is nocked again in the same frame.
        if (actionSeconds_ >= length) {
            action_ = Action::None;
        }
        ShowArrow();
    }
    ApplyPose();
}

// A fall returns at once, so an action started while fallen runs its clock but doesn't show in the
// pose. Otherwise the action's pose is combined with the stance's, and an attack can go on while
// running.
RigPose CharacterRig::CurrentPose() const {
    RigPose body;
    switch (stance_) {
        case RigStance::Ready:
            body = RigMotion::Ready(weaponType);
            break;
        case RigStance::Running:
            body = RigMotion::Running(weaponType, stanceSeconds_);
            break;
        case RigStance::FallenBackward:
        case RigStance::FallenForward:
            return RigMotion::Fallen(weaponType, stance_ == RigStance::FallenBackward,
                                     stanceSeconds_);
    }
    switch (action_) {
        case Action::Slash:
            return RigMotion::WithArmsOf(body, RigMotion::Slash(weaponType, actionSeconds_));
        case Action::Jab:
            return RigMotion::WithArmsOf(body, RigMotion::Jab(weaponType, actionSeconds_));
        case Action::BowShot:
            return RigMotion::WithArmsOf(body, RigMotion::BowShot(actionSeconds_));
        case Action::None:
            break;
    }
    return body;
}

// Needs the layers to exist; each caller builds them first.
void CharacterRig::ApplyPose() {
    pose_ = CurrentPose();
    auto turn = [&](Bone bone, float degrees) {
        layers_->bones[bone]->transform.localRotation = degrees;
    };
    GameObject& body = *layers_->bones[kBody];
    // Counted from the table's rest position and not from the current one, so offsets don't add up
    // over repeated calls.
    body.transform.localPosition = {kBones[kBody].position.x + pose_.bodyOffset.x,
                                    kBones[kBody].position.y + pose_.bodyOffset.y, 0};
    turn(kBody, pose_.bodyRotation);
    turn(kChest, pose_.chest);
    turn(kHead, pose_.head);
    turn(kLegBack, pose_.legBack);
    turn(kLegFront, pose_.legFront);
    turn(kArmBack, pose_.armBack);
    turn(kForearmBack, pose_.forearmBack);
    turn(kHandBack, pose_.handBack);
    turn(kArmFront, pose_.armFront);
    turn(kForearmFront, pose_.forearmFront);
    turn(kHandFront, pose_.handFront);
    // Held weapons and the bow parts go back to their table angle at every pose; layers with no
    // angle of their own are left alone.
    for (const LayerSpec& layer : kLayers) {
        if (layer.rotation != 0) {
            layers_->Renderer(layer.name).gameObject().transform.localRotation = layer.rotation;
        }
    }
}

}  // namespace platform
