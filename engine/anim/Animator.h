#pragma once
// The headless animator: it runs an AnimatorController's state machines on game time. It keeps
// parameter values (triggers stay set until a transition uses them), one current state per layer
// and layer weights; in phase 6 it advances every state, takes transitions, raises the clips'
// animation events on its object's receivers and then runs the inverse-kinematics pass, whose
// goals it stores. There is no blending: a transition switches state at once. Names and ids it
// does not know are warned about once per animator.
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/StringHash.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {

class Object;
class Transform;

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };
enum class HumanBodyBones { Hips, Spine, Chest, Neck, Head, LeftHand, RightHand, LeftFoot, RightFoot };

struct AnimatorStateInfo {
    int32_t shortNameHash = 0;
    float normalizedTime = 0.0f;  // whole part: loops completed
    float length = 0.0f;          // seconds
    float speed = 1.0f;
    bool loop = false;
    bool isName(std::string_view name) const { return shortNameHash == stringToHash(name); }
};

struct BoneBinding {
    HumanBodyBones bone = HumanBodyBones::Hips;
    Handle<Object> object;
    template <class V>
    void describe(V& v) {
        v("bone", bone);
        v("object", object);
    }
};

// The controller an animator runs: named in designer data ({"name": "..."}, found in the
// AnimationLibrary on first use) or given directly. Copies share it.
struct AnimatorControllerRef {
    std::string name;
    std::shared_ptr<const AnimatorController> controller;
    template <class V>
    void describe(V& v) {
        v("name", name);
    }
};

class Animator : public Component {
public:
    static constexpr int kPhaseOrder = 0;
    static int32_t stringToHash(std::string_view name) { return eng::stringToHash(name); }

    Animator();

    float speed = 1.0f;
    // Off: unknown names and a missing controller are not reported.
    bool logWarnings = true;
    // The rig's bones, for getBoneTransform.
    std::vector<BoneBinding> bones;

    template <class V>
    void describe(V& v) {
        v("controller", controller_);
        v("speed", speed);
        v("bones", bones);
    }

    // The controller, looked up by name when it was given so; none when unset or unknown.
    std::shared_ptr<const AnimatorController> controller();
    // Starts over from the controller's defaults.
    void setController(std::shared_ptr<const AnimatorController> controller);

    // ---- parameters, by name or id ----
    void setFloat(std::string_view name, float value) { setFloat(stringToHash(name), value, name); }
    void setFloat(int32_t id, float value) { setFloat(id, value, {}); }
    float getFloat(std::string_view name) { return getFloat(stringToHash(name), name); }
    float getFloat(int32_t id) { return getFloat(id, {}); }
    void setInteger(std::string_view name, int value) { setInteger(stringToHash(name), value, name); }
    void setInteger(int32_t id, int value) { setInteger(id, value, {}); }
    int getInteger(std::string_view name) { return getInteger(stringToHash(name), name); }
    int getInteger(int32_t id) { return getInteger(id, {}); }
    void setBool(std::string_view name, bool value) { setBool(stringToHash(name), value, name); }
    void setBool(int32_t id, bool value) { setBool(id, value, {}); }
    bool getBool(std::string_view name) { return getBool(stringToHash(name), name); }
    bool getBool(int32_t id) { return getBool(id, {}); }
    void setTrigger(std::string_view name) { setTriggerValue(stringToHash(name), true, name); }
    void setTrigger(int32_t id) { setTriggerValue(id, true, {}); }
    void resetTrigger(std::string_view name) { setTriggerValue(stringToHash(name), false, name); }
    void resetTrigger(int32_t id) { setTriggerValue(id, false, {}); }

    // ---- layers and states ----
    int layerCount();
    // -1 for a name no layer has.
    int getLayerIndex(std::string_view layerName);
    std::string getLayerName(int layer);
    float getLayerWeight(int layer);
    // The base layer always weighs 1.
    void setLayerWeight(int layer, float weight);
    AnimatorStateInfo getCurrentAnimatorStateInfo(int layer);
    // The current state's name, or "" for a layer that does not exist.
    std::string currentStateName(int layer);
    // Switches to the state now; layer -1 takes the first layer that has it.
    void play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);

    // ---- inverse kinematics: goals set in the IK pass, kept for the rig ----
    void setIKPosition(AvatarIKGoal goal, glm::vec3 position) { goalOf(goal).position = position; }
    void setIKRotation(AvatarIKGoal goal, glm::quat rotation) { goalOf(goal).rotation = rotation; }
    void setIKPositionWeight(AvatarIKGoal goal, float weight) { goalOf(goal).positionWeight = weight; }
    void setIKRotationWeight(AvatarIKGoal goal, float weight) { goalOf(goal).rotationWeight = weight; }
    glm::vec3 getIKPosition(AvatarIKGoal goal) const { return goals_[index(goal)].position; }
    glm::quat getIKRotation(AvatarIKGoal goal) const { return goals_[index(goal)].rotation; }
    float getIKPositionWeight(AvatarIKGoal goal) const { return goals_[index(goal)].positionWeight; }
    float getIKRotationWeight(AvatarIKGoal goal) const { return goals_[index(goal)].rotationWeight; }
    void setLookAtPosition(glm::vec3 position) { lookAt_.position = position; }
    void setLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f, float eyesWeight = 0.0f,
                         float clampWeight = 0.5f);
    glm::vec3 lookAtPosition() const { return lookAt_.position; }
    float lookAtWeight() const { return lookAt_.weight; }
    float lookAtBodyWeight() const { return lookAt_.body; }
    float lookAtHeadWeight() const { return lookAt_.head; }

    // The bound transform of a bone, or none.
    Transform* getBoneTransform(HumanBodyBones bone) const;

    // Advances the state machines by dt seconds of game time and raises events and the IK pass
    // (phase 6 calls this for every active, enabled animator).
    void update(float dt);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        int state = 0;
        float time = 0.0f;       // seconds of clip time in the state
        bool entered = true;     // events at the current time are still due
        float weight = 1.0f;
    };
    struct Goal {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
    };
    struct LookAt {
        glm::vec3 position{0.0f};
        float weight = 0.0f, body = 0.0f, head = 1.0f, eyes = 0.0f, clamp = 0.5f;
    };
    struct DueEvent {
        int layer;
        const AnimationEvent* event;
        std::shared_ptr<const AnimationClip> clip;  // keeps the event alive
    };

    static size_t index(AvatarIKGoal g) { return static_cast<size_t>(g); }
    Goal& goalOf(AvatarIKGoal g) { return goals_[index(g)]; }

    void reset();
    // The runtime state matches the controller; false (warned once) without a controller.
    bool ready();
    int parameter(int32_t id, std::string_view name, AnimatorParameterType type);
    bool validLayer(int layer);
    void warnOnce(const std::string& key, const std::string& text);
    void setFloat(int32_t id, float value, std::string_view name);
    float getFloat(int32_t id, std::string_view name);
    void setInteger(int32_t id, int value, std::string_view name);
    int getInteger(int32_t id, std::string_view name);
    void setBool(int32_t id, bool value, std::string_view name);
    bool getBool(int32_t id, std::string_view name);
    void setTriggerValue(int32_t id, bool value, std::string_view name);

    bool conditionsHold(const AnimatorTransition& t) const;
    static float exitMoment(const AnimatorTransition& t, const AnimationClip& clip, const LayerState& ls);
    void take(LayerState& ls, const AnimatorTransition& t);
    void advanceLayer(int layer, float dt, std::vector<DueEvent>& due);
    void collectEvents(int layer, float from, float to, bool inclusive, std::vector<DueEvent>& due) const;
    void raise(const DueEvent& e);

    AnimatorControllerRef controller_;
    std::vector<Value> values_;
    std::vector<LayerState> layers_;
    std::array<Goal, 4> goals_{};
    LookAt lookAt_;
    std::set<std::string> warned_;
    const AnimatorController* builtFor_ = nullptr;
    uint64_t ordinal_;
};

} // namespace eng
