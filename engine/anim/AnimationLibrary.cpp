/*
 * Fills two name tables, one of clips and one of controllers, and answers lookups from them. Each
 * load first gathers its records in a local map and merges that into the member table only at the
 * end, so a record that throws leaves the table as it was. Clips have to be loaded before the
 * controllers that use them, because controllers resolve clip names through the table.
 */
#include "engine/anim/AnimationLibrary.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/Paths.h"
#include "engine/data/Assets.h"

namespace eng {

namespace {

// The result refers into the document, which must outlive its use.
const nlohmann::json& records(const nlohmann::json& document, const char* key, std::string_view file) {
    if (!document.is_object() || !document.contains(key) || !document[key].is_array())
        throw DataError(std::string(file), std::string(file), key, "must be an array");
    return document[key];
}

// The parsed file of the data folder, or null when it does not exist.
nlohmann::json readDocument(const std::string& file) {
    // With an error code, a failed check counts as a missing file instead of throwing.
    std::error_code ec;
    if (!std::filesystem::exists(Paths::dataPath() + "/" + file, ec)) return nullptr;
    return Assets::readJson(file);
}

} // namespace

void AnimationLibrary::loadFromDataFolder() {
    const nlohmann::json clips = readDocument(kClipsFile);
    const nlohmann::json controllers = readDocument(kControllersFile);
    // Clips go in first, so the controllers below can find them.
    if (!clips.is_null()) loadClips(clips, kClipsFile);
    if (!controllers.is_null()) loadControllers(controllers, kControllersFile);
}

void AnimationLibrary::loadClips(const nlohmann::json& document, std::string_view file) {
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> loaded;
    for (const auto& record : records(document, "clips", file)) {
        auto clip = clipFromJson(record, file);
        // Checks this file and earlier loads alike, so loading the same clips twice throws.
        if (loaded.count(clip->name) || clips_.count(clip->name))
            throw DataError(std::string(file), clip->name, "name", "is declared twice");
        loaded.emplace(clip->name, std::move(clip));
    }
    // merge would leave duplicates behind, but the check above has ruled them out.
    clips_.merge(loaded);
}

void AnimationLibrary::loadControllers(const nlohmann::json& document, std::string_view file) {
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> loaded;
    const auto lookup = [this](std::string_view name) { return clip(name); };
    for (const auto& record : records(document, "controllers", file)) {
        auto controller = AnimatorController::fromJson(record, file, lookup);
        if (loaded.count(controller->name) || controllers_.count(controller->name))
            throw DataError(std::string(file), controller->name, "name", "is declared twice");
        loaded.emplace(controller->name, std::move(controller));
    }
    controllers_.merge(loaded);
}

// The map's transparent comparison finds a string_view without building a string. An unknown name
// gives null.
std::shared_ptr<const AnimationClip> AnimationLibrary::clip(std::string_view name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::controller(std::string_view name) const {
    const auto it = controllers_.find(name);
    return it == controllers_.end() ? nullptr : it->second;
}

} // namespace eng
