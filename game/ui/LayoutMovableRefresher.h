#pragma once
// Animates a rebuilt list: views whose key survived slide from their old place to the new one,
// views of new keys scale in from zero, views of keys that left just disappear. Runs for 0.3 s of
// game time after each refresh.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Loop.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/tasks/Waits.h"
#include "game/ui/UIList.h"

namespace game {

class LayoutMovableRefresher : public eng::Component {
public:
    // What the list's item views offer: the key that matches a view to its successor.
    class IMovableItemView {
    public:
        virtual ~IMovableItemView() = default;
        virtual std::string Key() const = 0;
    };

    struct MovingProccess {
        enum class Type { OFFSET = 0, HIDE = 1, SHOW = 2 };
        Type type = Type::OFFSET;
        std::string key;
        eng::Handle<eng::Component> view;
        glm::vec3 from{0.0f};
        glm::vec3 to{0.0f};
    };

    eng::AnimationCurve offsetCurve;
    eng::AnimationCurve showingScaleCurve;
    eng::AnimationCurve hidingScaleCurve;
    bool disableScalingTextHack = false;

    template <class V>
    void describe(V& v) {
        v("offsetCurve", offsetCurve);
        v("showingScaleCurve", showingScaleCurve);
        v("hidingScaleCurve", hidingScaleCurve);
        v("disableScalingTextHack", disableScalingTextHack);
    }

    // Rebuilds the list from the models and animates the change; not awaited. The list must live
    // as long as this component (its first refresh waits 20 ms).
    template <class TItem, class TModel>
    void Refreshing(UIList<TItem, TModel>& list, std::vector<ModelRef<TModel>> models) {
        eng::startRoutine(*this, RefreshRoutine(list, std::move(models)));
    }

    // The next refresh starts from an empty list again.
    void HardInit() { init = false; }

    const std::vector<MovingProccess>& Processes() const { return refreshProccess; }
    bool IsRefreshing() const { return refreshing; }

    void lateUpdate() override;

private:
    template <class TItem, class TModel>
    eng::Task<void> RefreshRoutine(UIList<TItem, TModel>& list, std::vector<ModelRef<TModel>> models);
    MovingProccess* FindProcess(const std::string& key);
    void Begin();

    std::vector<MovingProccess> refreshProccess;
    float refreshTimestamp = 0.0f;
    float refreshTime = 0.3f;
    bool refreshing = false;
    bool init = false;
};

template <class TItem, class TModel>
eng::Task<void> LayoutMovableRefresher::RefreshRoutine(UIList<TItem, TModel>& list,
                                                       std::vector<ModelRef<TModel>> models) {
    if (!init) {
        refreshing = false;
        init = true;
        list.SetModeles(std::vector<ModelRef<TModel>>{});
        co_await eng::delayMs(20);
    }
    refreshProccess.clear();
    for (TItem* view : list.Views())
        refreshProccess.push_back({MovingProccess::Type::HIDE, view->Key(), eng::Handle<eng::Component>(*view),
                                   view->transform().localPosition(), glm::vec3(0.0f)});
    list.SetModeles(models);
    for (TItem* view : list.Views()) {
        eng::Transform& t = view->transform();
        if (MovingProccess* p = FindProcess(view->Key())) {
            p->type = MovingProccess::Type::OFFSET;
            p->view = eng::Handle<eng::Component>(*view);
            p->to = t.localPosition();
            t.setLocalPosition(p->from);
            t.setLocalScale(glm::vec3(1.0f));
        } else {
            refreshProccess.push_back({MovingProccess::Type::SHOW, view->Key(), eng::Handle<eng::Component>(*view),
                                       glm::vec3(0.0f), glm::vec3(0.0f)});
            t.setLocalScale(glm::vec3(0.0f));
        }
    }
    Begin();
}

} // namespace game
