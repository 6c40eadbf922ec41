#pragma once
// The designer's clips and animation controllers by name, loaded from the data folder
// ("clips.json": {"clips": [...]}, "controllers.json": {"controllers": [...]}) or from JSON given
// directly. A bad record refuses the whole file with a DataError.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"

namespace eng {

class AnimationLibrary : public Subsystem {
public:
    static constexpr const char* kClipsFile = "clips.json";
    static constexpr const char* kControllersFile = "controllers.json";

    static AnimationLibrary& instance() { return Engine::get<AnimationLibrary>(); }

    // Reads both files from the data folder; a missing file adds nothing.
    void loadFromDataFolder();
    // {"clips": [...]} and {"controllers": [...]}; `file` names the source in errors.
    void loadClips(const nlohmann::json& document, std::string_view file);
    void loadControllers(const nlohmann::json& document, std::string_view file);

    std::shared_ptr<const AnimationClip> clip(std::string_view name) const;
    std::shared_ptr<const AnimatorController> controller(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
};

} // namespace eng
