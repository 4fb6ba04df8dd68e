// Component lookups by class, base class and interface, and the active flags of the hierarchy,
// which the engine keeps rather than works out on each call.
#include <string>

#include "EngineFixture.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace {

using namespace enginetest;
using engine::Component;
using engine::GameObject;

// Not a Component, so finding it takes a cast across the object's real type. The virtual
// destructor makes the type polymorphic.
struct Talker {
    virtual ~Talker() = default;
    virtual std::string Say() const = 0;
};
// Holds data of its own, so its part of a Derived lies at another address than the component
// itself.
struct Walker {
    virtual ~Walker() = default;
    int steps = 0;
};
class Base : public Component {};
// The component base comes first and the two interfaces after it, so a lookup must adjust the
// pointer for Walker and Talker. Handing back the component's address unchanged would give a wrong
// object.
class Derived : public Base, public Walker, public Talker {
public:
    std::string Say() const override { return "derived"; }
};
class Other : public Component, public Talker {
public:
    std::string Say() const override { return "other"; }
};

// Both components are Talkers and Other is added first, so a single lookup gives Other, while the
// list holds both in the order they were added.
TEST_F(EngineTest, LookupsFindClassesBasesAndInterfacesAsACastWould) {
    GameObject* object = GameObject::Create("object");
    Other* other = object->AddComponent<Other>();
    Derived* derived = object->AddComponent<Derived>();
    for (int round = 0; round < 2; ++round) {  // the second round reads what the first one learnt
        SCOPED_TRACE(round);
        EXPECT_EQ(object->GetComponent<Derived>(), derived);
        EXPECT_EQ(object->GetComponent<Base>(), derived);
        // The static_cast yields the address of the Walker part, which is what the lookup has to
        // return.
        EXPECT_EQ(object->GetComponent<Walker>(), static_cast<Walker*>(derived));
        EXPECT_EQ(object->GetComponent<Talker>(), static_cast<Talker*>(other));
        EXPECT_EQ(object->GetComponent<Talker>()->Say(), "other");
        EXPECT_EQ(object->GetComponents<Talker>().size(), 2u);
        EXPECT_EQ(object->GetComponents<Talker>().back()->Say(), "derived");
        // As looks at this one component, so it finds Derived although the object's first Talker
        // is Other.
        EXPECT_EQ(derived->As<Talker>()->Say(), "derived");
        EXPECT_EQ(other->As<Walker>(), nullptr);
        EXPECT_EQ(object->GetComponent<engine::Transform>(), object->transform());
    }
    // The destroyed component must drop out of lookups at once, before any frame has run. The next
    // Talker then takes its place, so results remembered from the rounds above must not be reused
    // for it.
    engine::Object::Destroy(other);
    EXPECT_EQ(object->GetComponent<Talker>()->Say(), "derived") << "a component being destroyed is not found";
    Frames(1);
    EXPECT_EQ(object->GetComponents<Talker>().size(), 1u);
}

// The object that holds the component has its own flag on and is inactive only through its parent,
// so the search must heed the whole chain. Passing true takes inactive objects in as well.
TEST_F(EngineTest, ChildLookupsSkipInactiveObjectsUnlessAsked) {
    GameObject* root = GameObject::Create("root");
    GameObject* hidden = GameObject::Create("hidden", root->transform());
    Derived* below = GameObject::Create("below", hidden->transform())->AddComponent<Derived>();
    hidden->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Talker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Talker>(true), static_cast<Talker*>(below));
    hidden->SetActive(true);
    EXPECT_EQ(root->GetComponentInChildren<Base>(), below);
}

// An object is active when its own flag and those of all its parents are on. The steps build on
// each other, and the answers must stay right after each change of a flag or a parent.
TEST_F(EngineTest, ActiveInHierarchyFollowsFlagsAndParentsAtEveryDepth) {
    GameObject* top = GameObject::Create("top");
    GameObject* middle = GameObject::Create("middle", top->transform());
    GameObject* leaf = GameObject::Create("leaf", middle->transform());
    GameObject* elsewhere = GameObject::Create("elsewhere");
    struct Step {
        const char* label;
        // Plain function pointers cannot capture, so the four objects are handed to each step.
        void (*change)(GameObject* top, GameObject* middle, GameObject* leaf, GameObject* elsewhere);
        bool middleActive, leafActive;
    };
    // The leaf switched off under an inactive top changes no answer at that moment, but its flag
    // is kept: when the top comes back, the middle is active and the leaf is not. In the last two
    // steps only the middle is moved, and the leaf below must follow it.
    const Step steps[] = {
        {"all on", [](GameObject*, GameObject*, GameObject*, GameObject*) {}, true, true},
        {"top off", [](GameObject* t, GameObject*, GameObject*, GameObject*) { t->SetActive(false); }, false, false},
        {"leaf off under an inactive top", [](GameObject*, GameObject*, GameObject* l, GameObject*) { l->SetActive(false); }, false, false},
        {"top on again", [](GameObject* t, GameObject*, GameObject*, GameObject*) { t->SetActive(true); }, true, false},
        {"leaf on", [](GameObject*, GameObject*, GameObject* l, GameObject*) { l->SetActive(true); }, true, true},
        {"under an inactive parent", [](GameObject*, GameObject* m, GameObject*, GameObject* e) {
             e->SetActive(false);
             m->transform()->SetParent(e->transform());
         }, false, false},
        {"out to the top level", [](GameObject*, GameObject* m, GameObject*, GameObject*) { m->transform()->SetParent(nullptr); }, true, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        step.change(top, middle, leaf, elsewhere);
        EXPECT_EQ(middle->activeInHierarchy(), step.middleActive);
        EXPECT_EQ(leaf->activeInHierarchy(), step.leafActive);
    }
}

}  // namespace
