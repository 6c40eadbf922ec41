/*
 * Writes small JSON files into a test folder, loads them through Assets and checks the resulting
 * templates, records and errors. The components and the struct declared here exist for these
 * tests: their describe() methods tie JSON keys to fields, and registration makes the components
 * known by type name. Good data is checked field by field, including references between nodes and
 * templates. Bad data must throw a DataError, and several tables also check the file, record and
 * field it names.
 */
#include "support/EngineTest.h"

#include <fstream>

#include "engine/data/Assets.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Scene.h"

using namespace eng;

namespace {

enum class Mood { Calm, Angry };

// Serves both as a nested value inside Guard and as a whole record read from a file. Keys absent
// from the JSON leave these defaults in place.
struct Range {
    float min = 0;
    float max = 1;
    template <class V>
    void describe(V& v) {
        v("min", min);
        v("max", max);
    }
};

class Target : public Component {
public:
    int hits = 0;
    template <class V>
    void describe(V& v) {
        v("hits", hits);
    }
};

// Holds a field of each kind the loader is tested with: numbers, text, enum, vector, color, list,
// nested struct and two handles. The initial values matter, since the tests expect them to survive
// when a key is missing.
class Guard : public Component {
public:
    int level = 1;
    float speed = 2.5f;
    std::string key;
    Mood mood = Mood::Calm;
    glm::vec3 offset{0, 0, 0};
    Color tint;
    std::vector<int> steps;
    Range range;
    // The data fills this with "#eye", an id inside the same template, so a copy must be pointed
    // at its own child.
    Handle<Target> target;
    // The data fills this with "@Dummy", another template by name, which a copy keeps sharing with
    // its source.
    Handle<Target> prefab;
    template <class V>
    void describe(V& v) {
        v("level", level);
        v("speed", speed);
        v("key", key);
        v("mood", mood);
        v("offset", offset);
        v("tint", tint);
        v("steps", steps);
        v("range", range);
        v("target", target);
        v("prefab", prefab);
    }
};

// The name given here is what the "type" entries in the JSON refer to; an unregistered type such
// as "Nope" is refused on loading.
ENG_REGISTER_COMPONENT(Target);
ENG_REGISTER_COMPONENT(Guard);

} // namespace

// A specialization of an eng template cannot be declared inside the unnamed namespace, so that is
// closed here and reopened afterwards. The names listed are the spellings the JSON may use for
// Mood.
template <>
struct eng::EnumNames<Mood> {
    static constexpr std::array<std::pair<std::string_view, Mood>, 2> values{{{"Calm", Mood::Calm}, {"Angry", Mood::Angry}}};
};

namespace {

class AssetsTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Paths::setDataPath(dir.string());
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before a loader opens the file.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
};

// The tint is written as RGBA hex: FF gives red 1.0 and the last 80 gives alpha 128 / 255, about
// 0.5. Leaving out speed and range.min is deliberate, as the test expects their defaults.
const char* kGuards = R"({"templates": [
  {"name": "Dummy", "components": [{"type": "Target", "fields": {"hits": 7}}]},
  {"name": "Guard", "layer": 8, "position": [1, 0, 2],
   "components": [{"type": "Guard", "fields": {
       "level": 3, "key": "boss", "mood": "Angry", "offset": [0, 1.5, 0], "tint": "#FF800080",
       "steps": [1, 2, 3], "range": {"max": 4}, "target": "#eye", "prefab": "@Dummy"}}],
   "children": [{"name": "Eye", "id": "eye", "active": false, "components": [{"type": "Target"}]}]}
]})";

// Follows kGuards from file to template and then to a copy, checking plain fields first and the
// two kinds of reference last.
TEST_F(AssetsTest, TemplatesLoadWithFieldsChildrenAndReferences) {
    write("guards.json", kGuards);
    Assets::instance().loadTemplates("guards.json");
    Guard* g = Assets::instance().findTemplate<Guard>("Guard");
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->object().layer(), 8);
    EXPECT_EQ(g->level, 3);
    EXPECT_FLOAT_EQ(g->speed, 2.5f);  // missing keys keep their defaults
    EXPECT_EQ(g->key, "boss");
    EXPECT_EQ(g->mood, Mood::Angry);
    EXPECT_FLOAT_EQ(g->offset.y, 1.5f);
    EXPECT_FLOAT_EQ(g->tint.r, 1.0f);
    EXPECT_NEAR(g->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(g->steps, (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(g->range.min, 0.0f);
    EXPECT_FLOAT_EQ(g->range.max, 4.0f);
    ASSERT_NE(g->target.get(), nullptr);
    EXPECT_EQ(g->target->object().name(), "Eye");
    EXPECT_FALSE(g->target->object().activeSelf());
    ASSERT_NE(g->prefab.get(), nullptr);
    EXPECT_EQ(g->prefab->hits, 7);

    // A copy points at its own child, and still at the other template.
    Guard& copy = Scene::instance().instantiate(*g);
    EXPECT_EQ(copy.target->object().parent(), &copy.object());
    EXPECT_EQ(copy.prefab.get(), g->prefab.get());
    EXPECT_FLOAT_EQ(copy.object().transform().position().z, 2.0f);
}

// Each snippet spoils one Guard field, and the reported path must reach into lists and nested
// structs, as in steps[1] and range.mid. A misspelt key is refused, not skipped, and 3000000000
// fails because it exceeds the int maximum of 2147483647.
TEST_F(AssetsTest, BadValuesAreRefusedNamingFileRecordAndField) {
    struct Case {
        const char* guardJson;  // the Guard component's fields
        const char* field;
    } cases[] = {
        {R"({"levle": 3})", "levle"},
        {R"({"level": "three"})", "level"},
        {R"({"level": 3000000000})", "level"},
        {R"({"speed": "fast"})", "speed"},
        {R"({"mood": "Sleepy"})", "mood"},
        {R"({"offset": [1, 2]})", "offset"},
        {R"({"tint": "#12"})", "tint"},
        {R"({"steps": [1, 2.5]})", "steps[1]"},
        {R"({"range": {"mid": 1}})", "range.mid"},
        {R"({"target": "#nobody"})", "target"},
        {R"({"prefab": "@Missing"})", "prefab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.guardJson);
        // The tables load template names repeatedly, and a duplicate name is an error in itself,
        // so each case starts from a reset engine and sets its data path again.
        Engine::reset();
        Paths::setDataPath(dir.string());
        // The closing text ends, in turn, the component, the component list, the template, the
        // template list and the root object.
        write("bad.json", std::string(R"({"templates": [{"name": "Guard", "components": [{"type": "Guard", "fields": )") +
                              c.guardJson + "}]}]}");
        try {
            Assets::instance().loadTemplates("bad.json");
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "bad.json");
            EXPECT_NE(e.record().find("Guard"), std::string::npos);
            EXPECT_EQ(e.field(), c.field) << e.what();
        }
    }
}

// Covers faults in the layout of the file instead of in field values: unknown type or key, a layer
// out of range, repeated names or ids, a wrong container and JSON that breaks off. A file that
// does not exist raises the same exception type.
TEST_F(AssetsTest, BadTemplateStructureIsRefused) {
    const char* cases[] = {
        R"({"templates": [{"name": "A", "components": [{"type": "Nope"}]}]})",
        R"({"templates": [{"name": "A", "colour": 1}]})",
        R"({"templates": [{"name": "A", "layer": 40}]})",
        R"({"templates": [{"name": "A"}, {"name": "A"}]})",
        R"({"templates": [{"name": "A", "id": "x", "children": [{"name": "B", "id": "x"}]}]})",
        R"({"templates": {"name": "A"}})",
        R"({"templates": [ )",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        Engine::reset();
        Paths::setDataPath(dir.string());
        write("t.json", text);
        EXPECT_THROW(Assets::instance().loadTemplates("t.json"), DataError);
    }
    EXPECT_THROW(Assets::instance().loadTemplates("missing.json"), DataError);
}

// Collider sizes may be 0 but not negative, while a node's scale may be negative but not 0 on any
// axis. A collider fault is recorded under the component type, and a bad scale on child B under a
// record that contains the template's name, A.
TEST_F(AssetsTest, ShapesThatCollapseOrTurnInsideOutAreRefused) {
    const struct {
        const char* node;  // one template node
        const char* record;
        const char* field;  // empty: accepted
    } cases[] = {
        {R"({"name": "A", "components": [{"type": "BoxCollider", "fields": {"size": [1, -0.5, 1]}}]})", "BoxCollider", "size"},
        {R"({"name": "A", "components": [{"type": "BoxCollider2D", "fields": {"size": [-1, 1]}}]})", "BoxCollider2D", "size"},
        {R"({"name": "A", "components": [{"type": "SphereCollider", "fields": {"radius": -1}}]})", "SphereCollider", "radius"},
        {R"({"name": "A", "components": [{"type": "CircleCollider2D", "fields": {"radius": -1}}]})", "CircleCollider2D", "radius"},
        {R"({"name": "A", "components": [{"type": "CapsuleCollider", "fields": {"height": -2}}]})", "CapsuleCollider", "height"},
        {R"({"name": "A", "components": [{"type": "BoxCollider", "fields": {"size": [0, 1, 1]}}]})", "", ""},
        {R"({"name": "A", "scale": [1, 1, 0]})", "A", "scale"},
        {R"({"name": "A", "children": [{"name": "B", "scale": [0, 0, 0]}]})", "A", "scale"},
        {R"({"name": "A", "scale": [-1, 1, 1]})", "", ""},  // a mirror is allowed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        Engine::reset();
        Paths::setDataPath(dir.string());
        write("shapes.json", std::string(R"({"templates": [)") + c.node + "]}");
        if (*c.field == 0) {
            EXPECT_NO_THROW(Assets::instance().loadTemplates("shapes.json"));
            continue;
        }
        try {
            Assets::instance().loadTemplates("shapes.json");
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_EQ(e.file(), "shapes.json");
            EXPECT_NE(e.record().find(c.record), std::string::npos) << e.what();
            EXPECT_EQ(e.field(), c.field) << e.what();
        }
    }
}

// readRecords treats each top-level key as a record name, while readRecord takes the whole file as
// one record. A boolean is not accepted as a number, and the error names the record "far" and its
// field.
TEST_F(AssetsTest, RecordsReadByName) {
    write("ranges.json", R"({"near": {"min": 1, "max": 2}, "far": {"max": 9}})");
    auto records = Assets::readRecords<Range>("ranges.json");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_FLOAT_EQ(records["near"].min, 1.0f);
    EXPECT_FLOAT_EQ(records["far"].max, 9.0f);
    write("one.json", R"({"min": -3})");
    EXPECT_FLOAT_EQ(Assets::readRecord<Range>("one.json").min, -3.0f);
    write("bad.json", R"({"far": {"max": true}})");
    try {
        Assets::readRecords<Range>("bad.json");
        ADD_FAILURE();
    } catch (const DataError& e) {
        EXPECT_EQ(e.record(), "far");
        EXPECT_EQ(e.field(), "max");
    }
}

} // namespace

namespace {
// Its handles have the broadest types, any component and a plain object, so the test can show how
// the field's type decides what a reference yields.
class Pointer : public eng::Component {
public:
    eng::Handle<eng::Component> any;
    eng::Handle<eng::Object> node;
    template <class V>
    void describe(V& v) {
        v("any", any);
        v("node", node);
    }
};
ENG_REGISTER_COMPONENT(Pointer);

// Both fields hold the same "#t". The component handle resolves to the Target on that node, and
// the object handle to the node itself.
TEST_F(AssetsTest, ReferencesToAnyComponentAndToObjects) {
    write("p.json", R"({"templates": [{"name": "P", "components": [{"type": "Pointer", "fields": {"any": "#t", "node": "#t"}}],
        "children": [{"name": "T", "id": "t", "components": [{"type": "Target"}]}]}]})");
    eng::Assets::instance().loadTemplates("p.json");
    auto* p = eng::Assets::instance().findTemplate<Pointer>("P");
    ASSERT_NE(p, nullptr);
    EXPECT_NE(dynamic_cast<Target*>(p->any.get()), nullptr);
    EXPECT_EQ(p->node->name(), "T");
}
} // namespace
