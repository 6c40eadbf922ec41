#pragma once
// A fresh engine with helpers for the service components: building one on its own object,
// restarting the application on the same data directory, and reading the analytics journal.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Paths.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace servicestest {

class ServicesTest : public spytest::EngineTest {
protected:
    // T on a new object of a freshly loaded scene; its creation and enable hooks have run.
    template <class T>
    T& make(const std::string& name = "Service") {
        T* made = nullptr;
        eng::Scene::instance().load([&] { made = &eng::Scene::instance().createObject(name).addComponent<T>(); });
        return *made;
    }

    // Quits the engine and starts a new one on the same data directory, as a second run does.
    void restart() {
        eng::Engine::reset();
        eng::Paths::setPersistentDataPath(dir.string());
    }

    // Every line of a file in the data directory, parsed.
    std::vector<nlohmann::json> jsonLines(const std::string& name) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(dir / name);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

} // namespace servicestest
