#pragma once
// A spot on a prop where a unit performs a timed action: hiding in a closet or on a sofa, opening a
// safe, a computer or an elevator panel. Its user is harder to see while on it; a finished use
// collects the goal its prop carries.
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "game/units/IUsageObject.h"

namespace eng {
class Object;
}

namespace game {

class ISpyField;
class IGoalView;
class IUsageView;
class Unit;

class UsageObject : public IUsageObject {
public:
    // One running use, held by the user's behaviour state.
    class Proccess : public IUsageProccess {
    public:
        Proccess(Unit& subject, UsageObject& usage);

        float time = 0.0f;
        eng::Handle<UsageObject> usage;
        float timeStart = 0.0f;
        bool isDone = false;
        bool isFailed = false;
        eng::Handle<Unit> subject;

        // The goal marker on the spot's carrier, while there is one.
        IGoalView* Goal() const override;
        // Not clamped; 0 once failed.
        float progress() const;
        // True exactly once, when the time is up.
        bool CheckIsDone();
    };

    static constexpr float kFullCover = 1.0f;
    static constexpr float kPartialCover = 0.7f;
    static constexpr float kBasicLootTime = 1.5f;
    static constexpr float kGoalTime = 3.0f;
    static constexpr float kNoGoalTime = 1.5f;

    eng::Handle<eng::Transform> usagePoint_;
    float exitPointDist = 1.0f;
    float usingProccessTime = 0.0f;
    bool isHidingFull = false;
    std::string audioUsageCustom;

    eng::Handle<Unit> currentUser;
    eng::Handle<eng::Object> envirement;
    eng::Handle<ISpyField> field;
    eng::Handle<IUsageView> view;  // the carrier's usage indicator, when it has one
    eng::Event<Proccess&> OnProccessDoneCallback;

    // Share of the detection speed the cover takes away.
    virtual float hiddingPower() const { return isHidingFull ? kFullCover : kPartialCover; }
    virtual void OnStartUsage(Unit& subject, Proccess& process);
    // Reported once by the user's world view when the process is done.
    void OnProccessDone(Proccess& process);
    void RefreshView();

    eng::Transform* usagePoint() const override { return usagePoint_.get(); }
    glm::vec3 ExitPoint() const override;
    bool IsAvailable() const override { return !currentUser; }
    void SetSubjectUsing(Unit* unit) override;
    std::shared_ptr<IUsageProccess> StartProccess(Unit& subject) override;

    void awake() override;

    template <class V>
    void describe(V& v) {
        Component::describe(v);
        v("usagePoint", usagePoint_);
        v("exitPointDist", exitPointDist);
        v("animActionIndex", animActionIndex);
        v("isRestrictedForPlayer", isRestrictedForPlayer);
        v("isRestrictedForEnemy", isRestrictedForEnemy);
        v("usingProccessTime", usingProccessTime);
        v("isHidingFull", isHidingFull);
        v("audioUsageCustom", audioUsageCustom);
    }

protected:
    IGoalView* CarriedGoal() const;
};

} // namespace game
