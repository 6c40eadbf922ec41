#pragma once
// Shared set-up of the tween tests: scene transforms to animate and plain values held by an
// object, so that the object's destruction ends their tweens.
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace tweentest {

class TweenTest : public spytest::EngineTest {
protected:
    eng::Handle<eng::Transform> transformAt(glm::vec3 localPosition = glm::vec3(0.0f), std::string name = "T") {
        eng::Object& o = eng::createObject(std::move(name));
        o.transform().setLocalPosition(localPosition);
        return eng::Handle<eng::Transform>(&o.transform());
    }

    // A value of type V living beside an object; the object is the target's holder.
    template <class V>
    struct Held {
        eng::Object* holder = nullptr;
        std::shared_ptr<V> value;
        eng::TweenTarget<V> target() const {
            auto v = value;
            return eng::TweenTarget<V>(eng::Handle<eng::Object>(holder), [v] { return *v; },
                                       [v](const V& x) { *v = x; });
        }
        V get() const { return *value; }
        void set(V x) const { *value = x; }
    };
    template <class V>
    Held<V> held(V initial, std::string name = "Holder") {
        return Held<V>{&eng::createObject(std::move(name)), std::make_shared<V>(initial)};
    }

    float now() const { return eng::Time::time(); }
};

} // namespace tweentest
