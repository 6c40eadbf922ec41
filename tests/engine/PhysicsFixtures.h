#pragma once
// Scene fixtures for the physics component tests: objects with colliders and bodies, and a component
// that writes the trigger reports it gets to a shared journal.
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace physicstest {

inline std::vector<std::string>& triggerJournal() {
    static std::vector<std::string> lines;
    return lines;
}

// Writes "self enter other" / "self exit other" lines.
class TriggerLog : public eng::Component {
public:
    void onTriggerEnter(eng::Collider& other) override {
        triggerJournal().push_back(object().name() + " enter " + other.object().name());
    }
    void onTriggerExit(eng::Collider& other) override {
        triggerJournal().push_back(object().name() + " exit " + other.object().name());
    }
};

inline std::vector<std::string> takeTriggers() {
    std::vector<std::string> out = std::move(triggerJournal());
    triggerJournal().clear();
    return out;
}

class PhysicsTest : public spytest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        triggerJournal().clear();
    }

    static eng::Object& box(const std::string& name, glm::vec3 position, glm::vec3 size, int layer = 0) {
        eng::Object& o = eng::createObject(name);
        o.setLayer(layer);
        o.transform().setPosition(position);
        o.addComponent<eng::BoxCollider>().setSize(size);
        return o;
    }
    static eng::Object& sphere(const std::string& name, glm::vec3 position, float radius) {
        eng::Object& o = eng::createObject(name);
        o.transform().setPosition(position);
        o.addComponent<eng::SphereCollider>().setRadius(radius);
        return o;
    }
    // A unit as the game builds one: a 1.8 m capsule of radius 0.3 standing on its position, and a body.
    static eng::Object& unit(const std::string& name, glm::vec3 feet) {
        eng::Object& o = eng::createObject(name);
        o.transform().setPosition(feet);
        auto& c = o.addComponent<eng::CapsuleCollider>();
        c.setRadius(0.3f);
        c.setHeight(1.8f);
        c.setCenter({0.0f, 0.9f, 0.0f});
        o.addComponent<eng::Rigidbody>();
        return o;
    }
    // A floor plate whose top is y = 0.
    static eng::Object& floorPlate(float half = 20.0f) { return box("floor", {0, -0.1f, 0}, {2 * half, 0.2f, 2 * half}); }
};

} // namespace physicstest
