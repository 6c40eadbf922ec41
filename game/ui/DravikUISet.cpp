/*
 * Creates item views from templates and flies elements to a target. The end action of a flight
 * does not depend on the flight: it is kept in PendingEndActions, and ReportEnd runs it by id
 * after a fixed delay. If a pause or quit has run it before then, the id is no longer found and
 * the late call does nothing.
 */
#include "game/ui/DravikUISet.h"

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "game/core/ElementManager.h"
#include "game/ui/BaseEffectStatic.h"
#include "game/ui/SimpleNavigation.h"

namespace game {

namespace {

eng::Task<void> ReportEnd(PendingEndActions::Id id) {
    co_await eng::delayMs(DravikUISet::kReportMs);
    PendingEndActions::Instance().Run(id);
}

} // namespace

SimpleItemView* DravikUISet::GetSimpleView(std::shared_ptr<SimpleItemData> item, eng::Handle<SimpleItemView> prefab) {
    // The default stands in only when no template is given. With neither, the caller gets null and
    // has to check for it.
    SimpleItemView* pattern = prefab ? prefab.get() : prefabDefaultItemView.get();
    if (!pattern) {
        eng::Log::error("DravikUISet: no item view template");
        return nullptr;
    }
    SimpleNavigation* navigation = SimpleNavigation::Instance();
    eng::Transform* parent = navigation ? &navigation->Content() : nullptr;
    SimpleItemView& view = ElementManager::Instance().InstantiateElement(parent, *pattern);
    view.SetModel(std::move(item), true);
    return &view;
}

void DravikUISet::AnimationFlyAppend(eng::Component& element, glm::vec3 fromPosition, eng::Handle<eng::Transform> target,
                                     std::function<void()> onEnd, eng::Handle<AppendEffect> prefab,
                                     std::optional<glm::vec3> defaultTargetPosition) {
    // The end action is kept first: whatever happens to the flight, what it hands over arrives.
    const PendingEndActions::Id id = PendingEndActions::Instance().Add(std::move(onEnd));
    if (!prefab) prefab = prefabDefaultAppendEffect;
    // Done before the template is looked up, so the element moves to its start even when no flight
    // follows.
    element.transform().setPosition(fromPosition);
    if (AppendEffect* pattern = prefab.get()) {
        AppendEffect& effect = BaseEffectStatic::MakeSimpleEffectFromPrefab(*pattern);
        glm::vec3 point{0.0f};
        if (eng::Transform* t = target.get()) point = t->position();
        else if (defaultTargetPosition) point = *defaultTargetPosition;
        effect.Show(element, point, {}, kFlightDelay, target);
    } else {
        eng::Log::error("DravikUISet: no append effect template; the element does not fly");
    }
    // Also reached when there was no effect to show, so the action still runs. Id 0 means onEnd
    // was empty and there is nothing to time.
    if (id) eng::spawn(ReportEnd(id));
}

} // namespace game
