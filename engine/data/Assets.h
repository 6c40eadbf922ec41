#pragma once
// The designer data: JSON files under the data folder (eng::Paths::dataPath()). Object templates
// are never-ticked object trees built from "templates" files; records are described structs read
// from a file's JSON object. Loading is strict: a bad value throws DataError naming the file, the
// record and the field; once a batch of templates is read, the checks of DataChecks.h run on it.
//
// A templates file: {"templates": [ NODE, ... ]}, where NODE is
//   {"name": "...", "id": "...", "tag": "...", "layer": 0, "active": true,
//    "position": [x,y,z], "rotation": [ex,ey,ez], "scale": [x,y,z],
//    "components": [{"type": "Name", "id": "...", "enabled": true, "fields": {...}}],
//    "children": [ NODE, ... ]}
// Handle fields hold "#id" (a node or component of the same template) or "@Template".
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/data/FieldReader.h"
#include "engine/scene/Object.h"

namespace eng {

class Assets : public Subsystem {
public:
    static Assets& instance() { return Engine::get<Assets>(); }

    // Reads a JSON file of the data folder (path relative to it), bounded in size.
    static nlohmann::json readJson(const std::string& relativePath);

    // Builds the templates of these files; references between them resolve in one batch.
    void loadTemplates(const std::vector<std::string>& relativePaths);
    void loadTemplates(const std::string& relativePath) { loadTemplates(std::vector<std::string>{relativePath}); }
    // Every *.json file under a folder of the data folder, in name order.
    void loadTemplateFolder(const std::string& relativeFolder);

    Object* findTemplate(std::string_view name) const;
    template <class T>
    T* findTemplate(std::string_view name) const {
        Object* o = findTemplate(name);
        return o ? o->getComponent<T>() : nullptr;
    }
    std::vector<std::string> templateNames() const;

    // A described record from a file holding one JSON object.
    template <class T>
    static T readRecord(const std::string& relativePath, const std::string& recordName = {}) {
        nlohmann::json j = readJson(relativePath);
        ReadContext ctx{relativePath, recordName.empty() ? relativePath : recordName, templateResolver()};
        T value{};
        FieldReader(j, ctx).readAll(value);
        return value;
    }
    // Records keyed by name from a file holding {"Name": {...}, ...}, in name order.
    template <class T>
    static std::map<std::string, T> readRecords(const std::string& relativePath) {
        nlohmann::json j = readJson(relativePath);
        if (!j.is_object()) throw DataError(relativePath, relativePath, "", "expected an object of records");
        std::map<std::string, T> out;
        for (auto it = j.begin(); it != j.end(); ++it) {
            ReadContext ctx{relativePath, it.key(), templateResolver()};
            T value{};
            FieldReader(*it, ctx).readAll(value);
            out.emplace(it.key(), std::move(value));
        }
        return out;
    }

private:
    static std::function<Object*(std::string_view)> templateResolver();

    std::map<std::string, Object*, std::less<>> templates_;
};

} // namespace eng
