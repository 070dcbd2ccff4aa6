/*
 * Checks the order in which a scene calls its behaviours, and how objects are activated,
 * destroyed, looked up and placed. Most tests attach Recorder components, which write each
 * callback to a journal shared by the fixture, then tick the scene and compare the journal with
 * the expected list. Hooks on a Recorder let a test change the scene from inside a callback. Setup
 * callbacks can be written before the first tick, so tests often clear the journal before the part
 * they examine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

// A power of two is exact in binary, so adding up steps brings no rounding error.
constexpr double kStep = 1.0 / 64;

// Writes every callback it receives into a shared journal.
class Recorder : public Behaviour {
public:
    // Keeps a reference to the journal, which therefore has to outlive the component; the label is
    // kept as a copy.
    Recorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}

    // Optional hooks, run just after the callback is noted, so whatever they cause appears after
    // that entry in the journal.
    std::function<void()> onAwake;
    std::function<void()> onUpdate;

protected:
    void Awake() override {
        Note("Awake");
        if (onAwake) {
            onAwake();
        }
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    // Entries read as label and callback, such as "early.Start".
    void Note(const char* what) { journal_.push_back(label_ + "." + what); }
    std::vector<std::string>& journal_;
    std::string label_;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    // Declared before the scene and so destroyed after it: recorders may still write here while
    // the scene is being destroyed.
    std::vector<std::string> journal;
    Scene scene{"test"};
};

// The objects are created in an order other than their start order, so creation order alone cannot
// give the expected journal. All three starts come before the first update.
TEST_F(LifecycleTest, StartsRunInStartOrderThenUpdates) {
    scene.BeginBuilding();
    auto& late = scene.CreateObject("late").AddComponent<Recorder>(journal, "late");
    late.SetStartOrder(30);
    auto& early = scene.CreateObject("early").AddComponent<Recorder>(journal, "early");
    early.SetStartOrder(-10);
    auto& middle = scene.CreateObject("middle").AddComponent<Recorder>(journal, "middle");
    middle.SetStartOrder(0);
    scene.EndBuilding();
    // Drops what was noted while the objects awoke, leaving only the tick's own entries.
    journal.clear();

    scene.Tick(kStep);

    const std::vector<std::string> expected = {"early.Start",  "middle.Start",  "late.Start",
                                               "early.Update", "middle.Update", "late.Update"};
    EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, BuildingHoldsAwakeUntilTheWholeTreeExists) {
    scene.BeginBuilding();
    bool sawOther = false;
    auto& first = scene.CreateObject("first").AddComponent<Recorder>(journal, "first");
    // The object with this tag is created only after this component is added, so the hook can find
    // it only if Awake waits for EndBuilding.
    first.onAwake = [&] { sawOther = scene.FindWithTag("Other") != nullptr; };
    scene.CreateObject("second").tag = "Other";
    EXPECT_TRUE(journal.empty());
    scene.EndBuilding();

    EXPECT_TRUE(sawOther);
    EXPECT_EQ(journal, (std::vector<std::string>{"first.Awake", "first.OnEnable"}));
}

// Outside building, a component on an active object wakes at once, and one on an inactive object
// wakes at the first activation. Awake and Start happen once: the second activation brings
// OnEnable and a plain Update.
TEST_F(LifecycleTest, CreationAndActivationOrder) {
    GameObject& object = scene.CreateObject("object");
    object.SetActive(false);
    object.AddComponent<Recorder>(journal, "r");
    EXPECT_TRUE(journal.empty()) << "an inactive object is not awoken";

    object.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    scene.Tick(kStep);
    object.SetActive(false);
    object.SetActive(true);
    scene.Tick(kStep);

    const std::vector<std::string> expected = {"r.Awake",     "r.OnEnable", "r.Start", "r.Update",
                                               "r.OnDisable", "r.OnEnable", "r.Update"};
    EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, OneActivatedDuringUpdatesUpdatesInThatFrameWhenItComesLater) {
    auto& first = scene.CreateObject("first").AddComponent<Recorder>(journal, "first");
    GameObject& later = scene.CreateObject("later");
    later.AddComponent<Recorder>(journal, "later");
    // Gets the starts over with, so the following frames hold only updates and activation changes.
    scene.Tick(kStep);
    later.SetActive(false);
    // The first object updates before the later one, so the later one is switched on in time for
    // its turn. In the next frame the same hook switches it off, and it loses its update at once.
    first.onUpdate = [&] { later.SetActive(true); };
    journal.clear();

    scene.Tick(kStep);
    first.onUpdate = [&] { later.SetActive(false); };
    scene.Tick(kStep);

    const std::vector<std::string> expected = {"first.Update", "later.OnEnable", "later.Update",
                                               "first.Update", "later.OnDisable"};
    EXPECT_EQ(journal, expected);
}

TEST_F(LifecycleTest, ThoseLeavingAndRejoiningDuringUpdatesUpdateOnceEachFrame) {
    auto& a = scene.CreateObject("a").AddComponent<Recorder>(journal, "a");
    auto& b = scene.CreateObject("b").AddComponent<Recorder>(journal, "b");
    auto& c = scene.CreateObject("c").AddComponent<Recorder>(journal, "c");
    scene.Tick(kStep);
    // Runs one frame and returns a copy of its entries alone.
    auto frame = [&] {
        journal.clear();
        scene.Tick(kStep);
        return journal;
    };
    using Journal = std::vector<std::string>;

    // Leaving and rejoining before its turn gives c one update, not two. b only leaves and gets
    // none.
    a.onUpdate = [&] {
        b.gameObject().SetActive(false);
        c.gameObject().SetActive(false);
        c.gameObject().SetActive(true);
    };
    EXPECT_EQ(frame(),
              (Journal{"a.Update", "b.OnDisable", "c.OnDisable", "c.OnEnable", "c.Update"}));
    a.onUpdate = nullptr;
    // b comes before c in the order, so its turn has passed when c switches it on. It is enabled
    // now and updates in the next frame.
    c.onUpdate = [&] { b.gameObject().SetActive(true); };
    EXPECT_EQ(frame(), (Journal{"a.Update", "c.Update", "b.OnEnable"}))
        << "one coming earlier than the updating one waits for the next frame";
    // a has had its update when it leaves and rejoins, and must not get a second one in this
    // frame.
    c.onUpdate = [&] {
        a.gameObject().SetActive(false);
        a.gameObject().SetActive(true);
    };
    EXPECT_EQ(frame(), (Journal{"a.Update", "b.Update", "c.Update", "a.OnDisable", "a.OnEnable"}));
    c.onUpdate = nullptr;
    // After all these changes the three are back in creation order, each updated once.
    EXPECT_EQ(frame(), (Journal{"a.Update", "b.Update", "c.Update"}));
}

TEST_F(LifecycleTest, StartOrdersChangedWhileUpdatingReorderTheNextFrame) {
    auto& a = scene.CreateObject("a").AddComponent<Recorder>(journal, "a");
    auto& b = scene.CreateObject("b").AddComponent<Recorder>(journal, "b");
    auto& c = scene.CreateObject("c").AddComponent<Recorder>(journal, "c");
    scene.Tick(kStep);
    using Journal = std::vector<std::string>;

    // The orders are now c -1, b 0 and a 1, the reverse of creation.
    c.SetStartOrder(-1);
    a.SetStartOrder(1);
    journal.clear();
    scene.Tick(kStep);
    EXPECT_EQ(journal, (Journal{"c.Update", "b.Update", "a.Update"}));

    // One rejoining keeps the order it has now, not the one it left with.
    b.gameObject().SetActive(false);
    // Set while b is inactive and takes no part in updates. When it rejoins, 2 puts it after a,
    // which has 1.
    b.SetStartOrder(2);
    b.gameObject().SetActive(true);
    journal.clear();
    scene.Tick(kStep);
    EXPECT_EQ(journal, (Journal{"c.Update", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, NothingDoomedUpdatesInTheFrameItIsDestroyed) {
    auto& killer = scene.CreateObject("killer").AddComponent<Recorder>(journal, "killer");
    // Puts the killer first, so its targets are doomed before their own turn in the frame.
    killer.SetStartOrder(-1);
    GameObject& victim = scene.CreateObject("victim");
    victim.AddComponent<Recorder>(journal, "victim");
    victim.CreateChild("child").AddComponent<Recorder>(journal, "child");
    GameObject& survivor = scene.CreateObject("survivor");
    // Two components on one object: destroying part must leave kept running beside it.
    auto& part = survivor.AddComponent<Recorder>(journal, "part");
    survivor.AddComponent<Recorder>(journal, "kept");
    scene.Tick(kStep);
    journal.clear();

    killer.onUpdate = [&] {
        Destroy(victim);
        Destroy(part);
        // Added to an object already doomed: it wakes but never takes part.
        victim.AddComponent<Recorder>(journal, "late");
        // The second tick would otherwise use victim and part after they have been destroyed.
        killer.onUpdate = nullptr;
    };
    scene.Tick(kStep);

    using Journal = std::vector<std::string>;
    // The updates finish first, then the doomed are disabled, and only then destroyed. An object's
    // own components come before its children's, so late precedes child. late was never enabled,
    // so it gets OnDestroy without OnDisable.
    EXPECT_EQ(journal, (Journal{"killer.Update", "late.Awake", "kept.Update", "victim.OnDisable",
                                "child.OnDisable", "part.OnDisable", "victim.OnDestroy",
                                "late.OnDestroy", "child.OnDestroy", "part.OnDestroy"}));
    journal.clear();
    scene.Tick(kStep);
    EXPECT_EQ(journal, (Journal{"killer.Update", "kept.Update"}));
}

TEST_F(LifecycleTest, ParentDeactivationReachesChildren) {
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = parent.CreateChild("child");
    child.AddComponent<Recorder>(journal, "child");
    journal.clear();

    parent.SetActive(false);
    // The child's own flag stays set; it is inactive only because its parent is. That lets it come
    // back with the parent.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndRefsReadNullAfterwards) {
    GameObject& object = scene.CreateObject("doomed");
    GameObject& child = object.CreateChild("child");
    auto& recorder = child.AddComponent<Recorder>(journal, "child");
    // A Ref turns null once its target is destroyed. The plain references above do not and must
    // not be used after the next tick.
    Ref<GameObject> ref = object;
    Ref<Recorder> componentRef = recorder;
    scene.Tick(kStep);
    journal.clear();

    Destroy(object);
    EXPECT_TRUE(ref) << "destruction waits for the end of the frame";
    scene.Tick(kStep);

    EXPECT_FALSE(ref);
    // The component went with its object, which itself went with the destroyed parent.
    EXPECT_FALSE(componentRef);
    EXPECT_EQ(scene.Find("doomed"), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"child.OnDisable", "child.OnDestroy"}));
}

TEST_F(LifecycleTest, LookupsByTagNameAndHierarchyOrder) {
    GameObject& root = scene.CreateObject("Root");
    GameObject& a = root.CreateChild("A");
    GameObject& b = root.CreateChild("B");
    GameObject& deep = a.CreateChild("Deep");
    b.tag = "Player";
    auto& r1 = a.AddComponent<Recorder>(journal, "a");
    auto& r2 = deep.AddComponent<Recorder>(journal, "deep");
    auto& r3 = b.AddComponent<Recorder>(journal, "b");
    // Leaves b out of the tag lookup and the default component search below, while lookups by path
    // go on working for the others.
    b.SetActive(false);

    EXPECT_EQ(scene.Find("Root/A/Deep"), &deep);
    EXPECT_EQ(root.Find("Deep"), nullptr) << "Find looks at direct children only";
    EXPECT_EQ(root.FindInDescendants("Deep"), &deep);
    // Takes a path like Find, but returns a reference, so a missing child is an error that names
    // the object and the path asked for.
    EXPECT_EQ(&root.Child("A/Deep"), &deep);
    EXPECT_EQ(deep.Path(), "Root/A/Deep");
    try {
        root.Child("A/Shallow");
        // Unlike FAIL, this lets the rest of the test run.
        ADD_FAILURE() << "a missing child was found";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Root has no \"A/Shallow\"");
    }
    EXPECT_EQ(scene.FindWithTag("Player"), nullptr) << "inactive objects are not found by tag";
    // Depth first: a, then deep beneath it, then a's sibling b. Inactive objects are skipped
    // unless true is passed, which adds r3 on b.
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{&r1, &r2}));
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true),
              (std::vector<Recorder*>{&r1, &r2, &r3}));
}

// A component that is not a behaviour, and a recorder of a class of its own.
class Plain : public Component {};
// Adds nothing of its own, so it differs from Recorder in class alone.
class LoudRecorder : public Recorder {
public:
    using Recorder::Recorder;
};

TEST_F(LifecycleTest, ComponentsAreFoundByTheirClassOrABaseAndAskedAgainAlike) {
    GameObject& object = scene.CreateObject("Object");
    auto& plain = object.AddComponent<Plain>();
    auto& quiet = object.AddComponent<Recorder>(journal, "quiet");
    auto& loud = object.AddComponent<LoudRecorder>(journal, "loud");
    // Asks twice, so that a repeated lookup has to give the same answer as the first. A single
    // lookup takes the first match in the order added, and a derived class matches its base, which
    // is why loud also counts as a Recorder and a Behaviour.
    for (int asked = 0; asked < 2; ++asked) {
        EXPECT_EQ(object.GetComponent<Recorder>(), &quiet);
        EXPECT_EQ(object.GetComponent<LoudRecorder>(), &loud);
        EXPECT_EQ(object.GetComponents<Behaviour>(), (std::vector<Behaviour*>{&quiet, &loud}));
        EXPECT_EQ(object.GetComponents<Component>(),
                  (std::vector<Component*>{&plain, &quiet, &loud}));
        EXPECT_EQ(plain.As<Behaviour>(), nullptr);
        EXPECT_EQ(quiet.As<LoudRecorder>(), nullptr);
        EXPECT_EQ(loud.As<Recorder>(), &loud);
    }
    // Destruction itself waits for a tick, but lookups pass over the component at once, even
    // though it was the answer a moment ago.
    Destroy(quiet);
    EXPECT_EQ(object.GetComponent<Recorder>(), &loud) << "one to be destroyed is not found";
}

TEST_F(LifecycleTest, ReparentingKeepsOrMovesTheWorldPosition) {
    GameObject& holder = scene.CreateObject("holder");
    holder.transform.localPosition = {10, 5, 0};
    GameObject& kept = scene.CreateObject("kept");
    kept.transform.localPosition = {1, 1, 0};
    GameObject& moved = scene.CreateObject("moved");
    moved.transform.localPosition = {1, 1, 0};

    // With true the world position stays at 1,1, though the holder stands at 10,5. With false the
    // local position stays, so moved ends at 10 + 1 and 5 + 1.
    kept.SetParent(&holder, true);
    moved.SetParent(&holder, false);

    EXPECT_EQ(kept.transform.position(), (Vector3{1, 1, 0}));
    EXPECT_EQ(moved.transform.position(), (Vector3{11, 6, 0}));
}

TEST_F(LifecycleTest, AMirroredParentTurnsItsChildrenTheOtherWay) {
    GameObject& facingLeft = scene.CreateObject("facingLeft");
    // A negative x scale mirrors whatever hangs below this object, which turns a child's 30
    // degrees into -30 in the world.
    facingLeft.transform.localScale = {-1, 1, 1};
    GameObject& arm = facingLeft.CreateChild("arm");
    arm.transform.localRotation = 30;
    GameObject& hand = arm.CreateChild("hand");
    hand.transform.localPosition = {1, 0, 0};

    EXPECT_FLOAT_EQ(arm.transform.rotation(), -30);
    // The hand ends where a mirror of the unmirrored arm would put it.
    EXPECT_NEAR(hand.transform.position().x, -std::cos(30 * 3.14159265f / 180), 1e-5f);
    // Turned by the arm, the hand lies at (cos 30, sin 30), about (0.866, 0.5). The parent's
    // mirror then changes the sign of x only.
    EXPECT_NEAR(hand.transform.position().y, std::sin(30 * 3.14159265f / 180), 1e-5f);
}

TEST_F(LifecycleTest, ADeepTurnedAndScaledChainPlacesAndFindsPointsBothWays) {
    GameObject& outer = scene.CreateObject("outer");
    outer.transform.localPosition = {2, -1, 0};
    outer.transform.localScale = {-2, 1, 1};
    outer.transform.localRotation = 20;
    GameObject& middle = outer.CreateChild("middle");
    middle.transform.localPosition = {1, 3, 0};
    middle.transform.localScale = {1, 0.5f, 1};
    middle.transform.localRotation = -50;
    GameObject& inner = middle.CreateChild("inner");
    inner.transform.localPosition = {0.5f, 0.25f, 0};

    // The mirrored outer turns the middle's -50 the other way.
    EXPECT_FLOAT_EQ(inner.transform.rotation(), 20 + 50);
    // The scales multiply along the chain for each axis: -2 * 1, 1 * 0.5 and 1 * 1.
    EXPECT_EQ(inner.transform.lossyScale(), (Vector3{-2, 0.5f, 1}));
    EXPECT_EQ(inner.transform.position(), middle.transform.TransformPoint({0.5f, 0.25f, 0}));
    // Goes the other way: the world point has to be taken back through both parents' turns and
    // scales to find the local position. Reading it again allows for float rounding on the way
    // down and back.
    inner.transform.SetPosition({7, 4, 0});
    EXPECT_NEAR(inner.transform.position().x, 7, 1e-4f);
    EXPECT_NEAR(inner.transform.position().y, 4, 1e-4f);
}

TEST_F(LifecycleTest, DestroyingManySiblingsKeepsTheOthersInOrder) {
    GameObject& parent = scene.CreateObject("parent");
    std::vector<GameObject*> kept;
    for (int i = 0; i < 8; ++i) {
        GameObject& child = parent.CreateChild("child" + std::to_string(i));
        // Keeps 0, 3 and 6 and destroys 1, 2, 4, 5 and 7, so a single tick removes single children
        // as well as neighbours.
        if (i % 3 == 0) {
            kept.push_back(&child);
        } else {
            Destroy(child);
        }
    }
    scene.Tick(kStep);
    EXPECT_EQ(parent.children(), kept);
}

// A pool hands out the first child that is inactive in itself, whatever changed since.
TEST_F(LifecycleTest, TheFirstInactiveChildFollowsActivationOrderAndRemoval) {
    GameObject& pool = scene.CreateObject("pool");
    GameObject& a = pool.CreateChild("a");
    GameObject& b = pool.CreateChild("b");
    GameObject& c = pool.CreateChild("c");
    // With no inactive child there is nothing to hand out, and the result is null.
    EXPECT_EQ(pool.FirstInactiveChild(), nullptr);

    c.SetActive(false);
    EXPECT_EQ(pool.FirstInactiveChild(), &c);
    c.SetActive(true);
    GameObject& d = pool.CreateChild("d");
    d.SetActive(false);
    EXPECT_EQ(pool.FirstInactiveChild(), &d) << "a child added later is searched too";

    // a stands before d, so it is the answer although the last search ended further back. Once it
    // is active again, the answer returns to d.
    a.SetActive(false);
    EXPECT_EQ(pool.FirstInactiveChild(), &a) << "one before those known active";
    a.SetActive(true);
    EXPECT_EQ(pool.FirstInactiveChild(), &d);
    // The order is now d, a, b, c.
    d.SetSiblingIndex(0);
    EXPECT_EQ(pool.FirstInactiveChild(), &d) << "a child moved to the front";

    d.SetActive(true);
    c.SetActive(false);
    EXPECT_EQ(pool.FirstInactiveChild(), &c);
    // Moves d out to the scene's roots. c slides one place forward and must still be found at its
    // new index.
    d.SetParent(nullptr);
    EXPECT_EQ(pool.FirstInactiveChild(), &c) << "after a child before it moved away";
    // Removing a and b brings c to the front, with all the places before it gone.
    Destroy(a);
    Destroy(b);
    scene.Tick(kStep);
    EXPECT_EQ(pool.FirstInactiveChild(), &c) << "after children before it were destroyed";
    c.SetActive(true);
    // With c active again, a child created after all those removals has to be found behind it.
    pool.CreateChild("e").SetActive(false);
    EXPECT_EQ(pool.FirstInactiveChild()->name, "e");
}

TEST_F(LifecycleTest, TeardownDisablesAndDestroysEverything) {
    scene.CreateObject("a").AddComponent<Recorder>(journal, "a");
    journal.clear();
    // Works without a tick: the object is disabled, then destroyed, before Teardown returns.
    scene.Teardown();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_TRUE(scene.roots().empty());
}

}  // namespace
}  // namespace platform
