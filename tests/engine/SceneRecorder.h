#pragma once
// Test components for the scene tests: Recorder writes "object.hook" lines to a journal.
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace scenetest {

inline std::vector<std::string>& journal() {
    static std::vector<std::string> lines;
    return lines;
}

class Recorder : public eng::Component {
public:
    void note(const char* hook) { journal().push_back(object().name() + "." + hook); }
    void onAfterClone() override { note("clone"); }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void fixedUpdate() override { note("fixed"); }
    void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void onApplicationQuit() override { note("quit"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

// Lines of the journal that end in ".hook" (all when hook is empty), then clears it.
inline std::vector<std::string> take(const std::string& hook = "") {
    std::vector<std::string> out;
    for (const auto& line : journal())
        if (hook.empty() || (line.size() > hook.size() && line.ends_with("." + hook))) out.push_back(line);
    journal().clear();
    return out;
}

using Lines = std::vector<std::string>;

} // namespace scenetest
