/*
 * Runs timed uses of a prop and passes their effects to the field, the user's detection and the
 * prop's view. awake finds the field and the carrier, and CarriedGoal needs both to find a goal.
 * StartProccess creates a process, whose constructor picks the duration and calls OnStartUsage;
 * CheckIsDone later reports the end, and OnProccessDone collects the goal.
 */
#include "game/level/UsageObject.h"

#include "engine/core/Loop.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "game/fov/DetectableObject.h"
#include "game/level/GoalCarrier.h"
#include "game/units/IGoalView.h"
#include "game/units/ISpyField.h"
#include "game/units/IUnitViews.h"
#include "game/units/Unit.h"

namespace game {

ENG_REGISTER_COMPONENT(UsageObject);

// A positive usingProccessTime wins over the goal-based times, so time is never zero when progress
// divides by it. OnStartUsage comes last, so overrides see a process with its duration set.
UsageObject::Proccess::Proccess(Unit& subject_, UsageObject& usage_)
    : usage(usage_), timeStart(eng::Time::time()), subject(subject_) {
    IGoalView* goal = Goal();
    if (usage_.usingProccessTime > 0.0f)
        time = usage_.usingProccessTime;
    else if (goal)
        time = goal->HasFloorGoal() ? kGoalTime : kBasicLootTime;
    else
        time = kNoGoalTime;
    usage_.OnStartUsage(subject_, *this);
}

IGoalView* UsageObject::Proccess::Goal() const {
    const UsageObject* u = usage.get();
    return u ? u->CarriedGoal() : nullptr;
}

float UsageObject::Proccess::progress() const { return isFailed ? 0.0f : (eng::Time::time() - timeStart) / time; }

bool UsageObject::Proccess::CheckIsDone() {
    // Setting isDone below makes later calls return false; a failed process never completes.
    if (isDone || isFailed) return false;
    if ((eng::Time::time() - timeStart) / time < 1.0f) return false;
    isDone = true;
    return true;
}

void UsageObject::awake() {
    if (auto* f = object().getComponentInParent<ISpyField>()) field = eng::Handle<ISpyField>(*f);
    eng::Object* carrier = GoalCarrier::Of(object());
    if (!carrier) return;
    envirement = eng::Handle<eng::Object>(carrier);
    if (auto* v = carrier->getComponentInChildren<IUsageView>(true)) {
        view = v->handle();
        v->AppendUsage(*this);
    }
}

void UsageObject::RefreshView() {
    if (IUsageView* v = view.get()) v->Refresh();
}

IGoalView* UsageObject::CarriedGoal() const {
    ISpyField* f = field.get();
    eng::Object* carrier = envirement.get();
    // Null when either the field or the carrier is missing.
    return f && carrier ? f->GetGoal(*carrier) : nullptr;
}

void UsageObject::OnStartUsage(Unit& subject, Proccess&) {
    if (hiddingPower() > 0.0f)
        if (auto* d = subject.detectable.get()) d->ChangeDetectionRate(1.0f - hiddingPower());
    RefreshView();
}

void UsageObject::OnProccessDone(Proccess& process) {
    // The goal is reported before the callback is raised, so listeners run after the collection.
    if (IGoalView* goal = process.Goal())
        if (ISpyField* f = field.get()) f->OnGoalCollected(*goal, false);
    OnProccessDoneCallback.raise(process);
    RefreshView();
}

glm::vec3 UsageObject::ExitPoint() const {
    const eng::Transform* point = usagePoint_.get();
    const eng::Transform& at = point ? *point : transform();
    // Steps back from the point against its forward direction, then drops to height 0.
    glm::vec3 p = at.position() - at.forward() * exitPointDist;
    p.y = 0.0f;
    return p;
}

void UsageObject::SetSubjectUsing(Unit* unit) {
    currentUser = unit ? eng::Handle<Unit>(*unit) : eng::Handle<Unit>();
    RefreshView();
}

std::shared_ptr<IUsageProccess> UsageObject::StartProccess(Unit& subject) {
    return std::make_shared<Proccess>(subject, *this);
}

} // namespace game
