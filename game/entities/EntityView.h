#pragma once
// An entity on the field: a scene component bound to its model, owning an ordered list of
// behaviour mediators that it ticks each frame and each physics step. The first mediator is always
// its state stack. TSelf is the concrete view class deriving from this one.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/entities/IBehaviourMediator.h"
#include "game/entities/StateMediator.h"

namespace game {

template <class T, class TSelf>
class EntityView : public eng::Component {
public:
    // Binds the model and builds the mediator list afresh; earlier mediators are dropped uncleared.
    void Init(std::shared_ptr<T> model) {
        static_assert(std::is_base_of_v<EntityView, TSelf>, "TSelf must be the view class itself");
        model_ = std::move(model);
        mediators_.clear();
        behaviour_ = std::make_shared<StateMediator<TSelf>>(static_cast<TSelf&>(*this));
        RegisterMediator(behaviour_);
        Prepare();
    }

    // Init, then this view as a TView (none when it is not one).
    template <class TView>
    eng::Handle<TView> InitAndGet(std::shared_ptr<T> model) {
        Init(std::move(model));
        return eng::Handle<TView>(dynamic_cast<TView*>(this), lifeToken());
    }

    const std::shared_ptr<T>& Model() const { return model_; }
    // The state stack; none before the first Init.
    const std::shared_ptr<StateMediator<TSelf>>& behaviour() const { return behaviour_; }

    template <class TState>
    std::shared_ptr<TState> CurrentBehaviourState() const {
        return behaviour_ ? behaviour_->template GetActiveState<TState>() : nullptr;
    }
    std::shared_ptr<IState<TSelf>> CurrentBehaviourState() const { return CurrentBehaviourState<IState<TSelf>>(); }

    void onDestroy() override {
        forEachEnabled([](IBehaviourMediator& m) { m.Clear(); });
    }

protected:
    // Runs at the end of Init. Subclasses call the base first, then register their mediators and
    // push their first state.
    virtual void Prepare() {}

    template <class TBehaviour>
        requires std::is_base_of_v<IBehaviourMediator, TBehaviour>
    std::shared_ptr<TBehaviour> RegisterMediator(std::shared_ptr<TBehaviour> mediator) {
        mediators_.push_back(mediator);
        return mediator;
    }

    void update() override {
        forEachEnabled([](IBehaviourMediator& m) { m.Update(); });
    }
    void fixedUpdate() override {
        forEachEnabled([](IBehaviourMediator& m) { m.FixedUpdate(); });
    }

private:
    template <class F>
    void forEachEnabled(F&& f) {
        // By index and holding each mediator, so a tick that re-initialises the entity is safe.
        for (size_t i = 0; i < mediators_.size(); ++i) {
            const std::shared_ptr<IBehaviourMediator> m = mediators_[i];
            if (m->enable()) f(*m);
        }
    }

    std::shared_ptr<T> model_;
    std::vector<std::shared_ptr<IBehaviourMediator>> mediators_;
    std::shared_ptr<StateMediator<TSelf>> behaviour_;
};

} // namespace game
