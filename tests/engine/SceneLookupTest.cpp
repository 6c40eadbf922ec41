/*
 * Checks how components and objects are found: on one object, up and down a tree, and across the
 * scene, along with required components, type names and the layer range. Marked carries a number,
 * so the order of a result can be read as a list of integers, and its IMarker base shows that
 * lookups also work through an interface that is not a component. The tests look at stored state
 * only and run no frames.
 */
#include "SceneRecorder.h"
#include "support/EngineTest.h"

using namespace eng;
using namespace scenetest;

namespace game::ui {
class Outer {
public:
    class Inner : public Component {
        // Declares the full name and the library for this type. Plain has no such function and
        // shows the fallback.
        friend TypeNames engTypeNames(TypeTag<Inner>) { return {"Dravik.UI.Outer+Inner", "Core"}; }
    };
};
class Plain : public Component {};
} // namespace game::ui

namespace {

class IMarker {
public:
    virtual ~IMarker() = default;
    virtual int mark() const = 0;
};

class Marked : public Component, public IMarker {
public:
    int value = 0;
    int mark() const override { return value; }
};

class Base : public Component {};
class Needy : public Component {
public:
    using RequiredComponents = Requires<Base, Marked>;
};

class SceneLookupTest : public spytest::EngineTest {};

} // namespace

TEST_F(SceneLookupTest, LookupsOnSelfAreIsAAndIncludeDisabled) {
    Object& a = createObject("A");
    a.addComponent<Recorder>();
    Marked& m = a.addComponent<Marked>();
    m.setEnabled(false);
    // Compared as IMarker pointers: `&m` converts to its IMarker base, whose address may differ
    // from that of the Component base.
    EXPECT_EQ(a.getComponent<IMarker>(), &m);
    // When several components match, the one added first is returned.
    EXPECT_EQ(a.getComponent<Component>(), a.getComponent<Recorder>());
    EXPECT_EQ(a.getComponents<Component>().size(), 2u);
    EXPECT_EQ(a.getComponent<Base>(), nullptr);
    // Goes from one base to an unrelated one, which works only because the object behind the
    // handle is a Marked.
    Handle<IMarker> h = Handle<Component>(m).as<IMarker>();
    EXPECT_EQ(h.get(), &m);
}

TEST_F(SceneLookupTest, ChildrenArePreOrderSelfFirstAndSkipInactiveUnlessAsked) {
    // root(1) -> a(2) -> a1(3, inactive) ; root -> b(4)
    Object& root = createObject("root");
    Object& a = createObject("a");
    Object& a1 = createObject("a1");
    Object& b = createObject("b");
    a.setParent(&root);
    a1.setParent(&a);
    b.setParent(&root);
    int n = 0;
    // Numbers the objects in pre-order, root 1, a 2, a1 3, b 4, so a correct result over the whole
    // tree reads as a rising list.
    for (Object* o : {&root, &a, &a1, &b}) o->addComponent<Marked>().value = ++n;
    a1.setActive(false);
    auto values = [](const std::vector<Marked*>& list) {
        std::vector<int> out;
        for (auto* m : list) out.push_back(m->value);
        return out;
    };
    EXPECT_EQ(values(root.getComponentsInChildren<Marked>()), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(values(root.getComponentsInChildren<Marked>(true)), (std::vector<int>{1, 2, 3, 4}));
    // The activity filter applies to the starting object too, not only to those below it.
    EXPECT_EQ(a1.getComponentInChildren<Marked>(), nullptr);
    EXPECT_EQ(a1.getComponentInChildren<Marked>(true)->value, 3);
    // Parents: self first, inactive included.
    EXPECT_EQ(values(a1.getComponentsInParent<Marked>()), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(a1.getComponentInParent<Recorder>(), nullptr);
    EXPECT_EQ(b.getComponentInParent<IMarker>()->mark(), 4);
}

TEST_F(SceneLookupTest, SceneWideLookupsFollowCreationOrderAndActivity) {
    Object& x = createObject("x");
    Object& y = createObject("y");
    Object& z = createObject("z");
    // Components are added in the order y, x, z while the objects were made as x, y, z. The
    // results 1, 2, 3 therefore prove that component order counts.
    y.addComponent<Marked>().value = 1;
    x.addComponent<Marked>().value = 2;
    z.addComponent<Marked>().value = 3;
    x.setActive(false);
    // Asking for inactive ones must still not bring up a template, so 9 appears in neither list.
    Scene::instance().createTemplate("t").addComponent<Marked>().value = 9;
    std::vector<int> active, all;
    for (auto* m : findObjectsOfType<Marked>()) active.push_back(m->value);
    for (auto* m : findObjectsOfType<IMarker>(true)) all.push_back(m->mark());
    EXPECT_EQ(active, (std::vector<int>{1, 3}));
    EXPECT_EQ(all, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(findObjectOfType<Marked>()->value, 1);

    x.setTag("Player");
    y.setTag("Player");
    z.setTag("Player");
    auto& scene = Scene::instance();
    // x carries the tag as well but is inactive, so y is the first match and the count is 2.
    EXPECT_EQ(scene.findWithTag("Player"), &y);
    EXPECT_EQ(scene.findLastWithTag("Player"), &z);
    EXPECT_EQ(scene.findObjectsWithTag("Player").size(), 2u);
    EXPECT_EQ(scene.findWithTag("Enemy"), nullptr);
}

TEST_F(SceneLookupTest, RequiredComponentsComeFirstAndAreNotDuplicated) {
    Object& a = createObject("A");
    Marked& existing = a.addComponent<Marked>();
    a.addComponent<Needy>();
    ASSERT_EQ(a.componentCount(), 3u);
    // The existing Marked satisfies the requirement and keeps index 0; the missing Base is added
    // at 1, before Needy at 2.
    EXPECT_EQ(&a.component(0), &existing);
    EXPECT_NE(dynamic_cast<Base*>(&a.component(1)), nullptr);
    EXPECT_NE(dynamic_cast<Needy*>(&a.component(2)), nullptr);
}

TEST_F(SceneLookupTest, TypeNamesDeclaredOrTakenFromTheCompiler) {
    Object& a = createObject("A");
    const TypeInfo& declared = a.addComponent<game::ui::Outer::Inner>().typeInfo();
    // The short name is the part of the declared full name after the last separator, here the "+".
    EXPECT_EQ(declared.name, "Inner");
    EXPECT_EQ(declared.fullName, "Dravik.UI.Outer+Inner");
    EXPECT_EQ(declared.library, "Core");
    const TypeInfo& plain = a.addComponent<game::ui::Plain>().typeInfo();
    EXPECT_EQ(plain.name, "Plain");
    EXPECT_EQ(plain.fullName, "game.ui.Plain");
    // The number after the backquote counts template arguments: the element type and the default
    // allocator make 2.
    EXPECT_EQ(typeInfoOf<std::vector<int>>().name, "vector`2");
}

TEST_F(SceneLookupTest, LayerOutsideTheRangeIsRefused) {
    Object& a = createObject("A");
    a.setLayer(31);
    a.setLayer(32);
    a.setLayer(-1);
    // 31 is the highest layer accepted. Both refused calls leave it in place and log one error
    // each.
    EXPECT_EQ(a.layer(), 31);
    EXPECT_EQ(log->count(LogLevel::Error, "layer"), 2u);
}
