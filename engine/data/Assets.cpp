/*
 * Turns JSON data files into template object trees and looks them up by name. Loading a batch
 * takes three passes: build all nodes and components, read the component fields, then run the data
 * checks. The fields wait because their references may name nodes or templates built later.
 * Problems found along the way are thrown as DataError with the file and record.
 */
#include "engine/data/Assets.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/core/Paths.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/DataChecks.h"
#include "engine/io/Files.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Scene.h"

namespace eng {

namespace {

constexpr size_t kMaxDataFile = 16u << 20;
// The full set of keys a node may have; checkKeys rejects others, so a misspelt key is an error
// and not a silently missing value. A new key must be added here as well.
const std::vector<std::string> kNodeKeys = {"name", "id",    "tag",        "layer",   "active",
                                            "position", "rotation", "scale", "components", "children"};
const std::vector<std::string> kComponentKeys = {"type", "id", "enabled", "fields"};

// The placement part of a template node.
struct NodeFields {
    int layer = 0;
    bool active = true;
    glm::vec3 position{0, 0, 0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1, 1, 1};
    template <class V>
    void describe(V& v) {
        // These five names match the keys that build copies for the reader; a new one must be
        // added there and in kNodeKeys too.
        v("layer", layer);
        v("active", active);
        v("position", position);
        v("rotation", rotation);
        v("scale", scale);
    }
};

struct PendingFields {
    // A listed component whose fields are read after the whole batch is built. The pointers are
    // borrowed: fields points into the parsed documents and ids into the template's id map, and
    // loadTemplates keeps both until it returns.
    Component* component;
    const RegisteredComponent* reg;
    const nlohmann::json* fields;  // none when the component lists no fields
    std::string record;
    std::string file;
    std::map<std::string, Object*, std::less<>>* ids;
};

void checkKeys(const nlohmann::json& j, const std::vector<std::string>& allowed, const std::string& file,
               const std::string& record) {
    if (!j.is_object()) throw DataError(file, record, "", "expected an object");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
            throw DataError(file, record, it.key(), "no such field");
}

} // namespace

nlohmann::json Assets::readJson(const std::string& relativePath) {
    const std::string path = Paths::dataPath() + "/" + relativePath;
    std::vector<uint8_t> bytes;
    auto r = Files::readPath(path, bytes);
    if (!r) throw DataError(relativePath, relativePath, "", r.message);
    // Checked before parsing, so an oversized file never reaches the parser. The limit is 16 *
    // 2^20 = 16,777,216 bytes, and a file of exactly that size passes.
    if (bytes.size() > kMaxDataFile) throw DataError(relativePath, relativePath, "", "file too large");
    try {
        // Parser exceptions are turned into DataError, so callers handle one error type that names
        // the file.
        return nlohmann::json::parse(bytes.begin(), bytes.end());
    } catch (const nlohmann::json::exception& e) {
        throw DataError(relativePath, relativePath, "", std::string("not valid JSON: ") + e.what());
    }
}

std::function<Object*(std::string_view)> Assets::templateResolver() {
    return [](std::string_view ref) -> Object* {
        // Records have no local ids, so only "@Name" resolves here; a lone "@" or other text gives
        // null. The lookup happens when a field is read, so the templates a record names must be
        // loaded before it.
        if (ref.size() > 1 && ref[0] == '@') return Assets::instance().findTemplate(ref.substr(1));
        return nullptr;
    };
}

void Assets::loadTemplates(const std::vector<std::string>& relativePaths) {
    auto& scene = Scene::instance();
    std::vector<nlohmann::json> docs;
    // One document is added per path, so after this the vector never reallocates while pending
    // points into its documents.
    docs.reserve(relativePaths.size());
    // Per template: its local ids, kept alive until the fields are read.
    std::vector<std::unique_ptr<std::map<std::string, Object*, std::less<>>>> idMaps;
    std::vector<PendingFields> pending;

    struct Builder {
        Scene& scene;
        const std::string& file;
        std::vector<PendingFields>& pending;
        std::map<std::string, Object*, std::less<>>& ids;
        // Components already matched to an entry of this template's lists, so that two entries of
        // one type do not fill the same component.
        std::set<const Component*> listed;

        // Builds one node, then its children by recursion. record stays the template's name all
        // the way down, so an error in a deep child is reported under its template.
        Object& build(const nlohmann::json& node, Object* parent, const std::string& record) {
            checkKeys(node, kNodeKeys, file, record);
            auto str = [&](const char* key, const std::string& fallback) {
                auto it = node.find(key);
                if (it == node.end()) return fallback;
                if (!it->is_string()) throw DataError(file, record, key, "expected a text");
                return it->get<std::string>();
            };
            const std::string name = str("name", "");
            if (name.empty()) throw DataError(file, record, "name", "every node needs a name");
            Object& o = scene.createTemplate(name);
            if (parent) o.setParent(parent, false);
            o.setTag(str("tag", "Untagged"));
            // No resolver is needed: none of the placement fields is a reference.
            ReadContext ctx{file, record, nullptr};
            NodeFields nf;
            // Only the placement keys are copied, because NodeFields does not describe the others,
            // such as name or children.
            nlohmann::json plain = nlohmann::json::object();
            for (const char* k : {"layer", "active", "position", "rotation", "scale"})
                if (node.contains(k)) plain[k] = node[k];
            FieldReader(plain, ctx).readAll(nf);
            if (nf.layer < 0 || nf.layer > 31) throw DataError(file, record, "layer", "layer must be 0 to 31");
            if (nf.scale.x == 0.0f || nf.scale.y == 0.0f || nf.scale.z == 0.0f)
                throw DataError(file, record, "scale", "a scale of 0 flattens the object and its colliders to nothing");
            o.setLayer(nf.layer);
            o.transform().setLocalPosition(nf.position);
            o.transform().setLocalRotation(nf.rotation);
            o.transform().setLocalScale(nf.scale);
            if (auto it = node.find("id"); it != node.end()) {
                if (!it->is_string()) throw DataError(file, record, "id", "expected a text");
                // Ids of nodes and components share one map for the whole template, so a child
                // node and a component elsewhere in the tree cannot use the same id.
                if (!ids.emplace(it->get<std::string>(), &o).second)
                    throw DataError(file, record, "id", "id '" + it->get<std::string>() + "' used twice");
            }
            if (auto it = node.find("components"); it != node.end()) {
                if (!it->is_array()) throw DataError(file, record, "components", "expected a list");
                for (const auto& cj : *it) {
                    checkKeys(cj, kComponentKeys, file, record);
                    if (!cj.contains("type") || !cj["type"].is_string())
                        throw DataError(file, record, "components.type", "expected a component type name");
                    const std::string type = cj["type"].get<std::string>();
                    const RegisteredComponent* reg = ComponentRegistry::find(type);
                    if (!reg) throw DataError(file, record, "components.type", "unknown component type '" + type + "'");
                    Component* c = nullptr;
                    // A component that another one required is there already, unlisted: fill that one.
                    for (size_t i = 0; i < o.componentCount() && !c; ++i)
                        if (&o.component(i).typeInfo() == reg->type->info && !listed.count(&o.component(i)))
                            c = &o.component(i);
                    // If adding A also brought in B, the first B entry fills that one; a second B
                    // entry finds it in listed and adds another component.
                    if (!c) c = &o.addComponent(*reg->type);
                    listed.insert(c);
                    if (auto e = cj.find("enabled"); e != cj.end()) {
                        if (!e->is_boolean()) throw DataError(file, record, "components.enabled", "expected true or false");
                        c->setEnabled(e->get<bool>());
                    }
                    if (auto id = cj.find("id"); id != cj.end()) {
                        if (!id->is_string()) throw DataError(file, record, "components.id", "expected a text");
                        // A component id points at its object; the field's type picks the component.
                        if (!ids.emplace(id->get<std::string>(), &o).second)
                            throw DataError(file, record, "components.id", "id '" + id->get<std::string>() + "' used twice");
                    }
                    // Listed without fields, a component still takes the batch checks on its defaults.
                    const auto f = cj.find("fields");
                    // The path names template, node and type: a Light on node Handle of template
                    // Door is recorded as "Door/Handle/Light". For the root node the name appears
                    // twice, as in "Door/Door/Light".
                    pending.push_back({c, reg, f != cj.end() ? &*f : nullptr, record + "/" + name + "/" + type, file, &ids});
                }
            }
            if (auto it = node.find("children"); it != node.end()) {
                if (!it->is_array()) throw DataError(file, record, "children", "expected a list");
                for (const auto& child : *it) build(child, &o, record);
            }
            o.setActive(nf.active);
            return o;
        }
    };

    for (const auto& path : relativePaths) {
        docs.push_back(readJson(path));
        const nlohmann::json& doc = docs.back();
        if (!doc.is_object() || !doc.contains("templates") || !doc["templates"].is_array())
            throw DataError(path, path, "templates", "expected {\"templates\": [...]}");
        for (const auto& node : doc["templates"]) {
            // A map for each template limits "#id" to that template, so two templates can both use
            // the same id. It sits behind a pointer so that its address, held in pending, stays
            // the same when idMaps grows.
            idMaps.push_back(std::make_unique<std::map<std::string, Object*, std::less<>>>());
            // Worked out before the node is checked; a node without a usable name is reported
            // under the file's path.
            const std::string record = node.is_object() && node.contains("name") && node["name"].is_string()
                                           ? node["name"].get<std::string>()
                                           : path;
            // A new Builder for each template starts with an empty listed set.
            Builder b{scene, path, pending, *idMaps.back(), {}};
            Object& root = b.build(node, nullptr, record);
            // Only roots are registered, so "@Name" cannot reach a child node. The map outlives
            // the call, so a name must also differ from those of earlier batches.
            if (!templates_.emplace(root.name(), &root).second)
                throw DataError(path, record, "name", "a template named '" + root.name() + "' exists already");
        }
    }
    // Starts when every root of the batch is registered, so a template can refer to one from a
    // later file, and two templates can refer to each other.
    for (const auto& p : pending) {
        if (!p.fields) continue;
        auto* ids = p.ids;
        // "#id" searches the template's own map and "@Name" all registered templates, including
        // earlier batches; an unknown name or a text without either prefix gives null.
        ReadContext ctx{p.file, p.record, [ids](std::string_view ref) -> Object* {
                            if (ref.size() > 1 && ref[0] == '#') {
                                auto it = ids->find(ref.substr(1));
                                return it == ids->end() ? nullptr : it->second;
                            }
                            if (ref.size() > 1 && ref[0] == '@') return Assets::instance().findTemplate(ref.substr(1));
                            return nullptr;
                        }};
        p.reg->readFields(*p.component, *p.fields, ctx);
    }
    // A separate pass, so a check runs only after all fields of the batch are in place. The first
    // problem found ends the load.
    for (const auto& p : pending)
        if (auto problem = DataChecks::find(*p.component)) throw DataError(p.file, p.record, problem->field, problem->message);
}

void Assets::loadTemplateFolder(const std::string& relativeFolder) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    std::error_code ec;
    // If the folder cannot be opened, the iterator equals the end, the loop body is skipped and ec
    // is reported below. Subfolders are not entered.
    for (const auto& entry : fs::directory_iterator(Paths::dataPath() + "/" + relativeFolder, ec)) {
        if (entry.path().extension() != ".json") continue;
        const std::string file = relativeFolder + "/" + entry.path().filename().string();
        // A data file replaced by a folder or something else must not just vanish from the set.
        std::error_code typeError;
        if (!entry.is_regular_file(typeError)) throw DataError(file, file, "", "not a file (a folder or something else)");
        files.push_back(file);
    }
    if (ec) throw DataError(relativeFolder, relativeFolder, "", "cannot list the folder: " + ec.message());
    // Directory order is unspecified; sorting makes the build order, and the error met first, the
    // same on every machine.
    std::sort(files.begin(), files.end());
    // One call for all files, so references between them resolve whatever their order.
    loadTemplates(files);
}

Object* Assets::findTemplate(std::string_view name) const {
    // The map's std::less<> lets a string_view be looked up without building a string.
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second;
}

std::vector<std::string> Assets::templateNames() const {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, _] : templates_) names.push_back(name);
    return names;
}

} // namespace eng
