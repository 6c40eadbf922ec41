#pragma once
// Shows at most one instance of a chosen object template under a holder. With caching, instances
// of earlier templates are kept hidden and shown again when their template is chosen once more.
#include <utility>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace game {

template <class T>
class PrefabView {
public:
    eng::Handle<eng::Transform> holder;
    bool isCaching = false;

    PrefabView() = default;
    // A copy (an instantiated owner's) takes the designer settings, never the shown instances.
    PrefabView(const PrefabView& other) : holder(other.holder), isCaching(other.isCaching) {}
    PrefabView& operator=(const PrefabView& other) {
        holder = other.holder;
        isCaching = other.isCaching;
        return *this;
    }

    template <class V>
    void describe(V& v) {
        v("holder", holder);
        v("isCaching", isCaching);
    }

    const eng::Handle<T>& element() const { return element_; }
    bool HasElement() const { return static_cast<bool>(element_); }

    // Shows an instance of prefab (none: shows nothing) and returns it; isUpdated tells whether
    // the choice changed.
    eng::Handle<T> SetView(const eng::Handle<T>& prefab, bool& isUpdated) {
        isUpdated = false;
        if (prefab == elementPrefab_) return element_;
        if (T* old = element_.get()) {
            if (isCaching) old->object().setActive(false);
            else eng::destroy(old->object());
        }
        element_ = nullptr;
        if (prefab && holder) {
            if (isCaching) element_ = cached(prefab);
            if (element_) {
                element_->object().setActive(true);
            } else {
                T& made = eng::instantiate(*prefab, &holder->object());
                made.transform().setLocalPosition(glm::vec3(0.0f));
                made.transform().setLocalRotation(eng::identityRotation());
                element_ = eng::Handle<T>(made);
                if (isCaching) cacheElements_.emplace_back(prefab, element_);
            }
        }
        elementPrefab_ = prefab;
        isUpdated = true;
        return element_;
    }

    bool CheckToChangeView(const eng::Handle<T>& prefab, bool& isUpdated) {
        isUpdated = false;
        if (prefab == elementPrefab_) return false;
        SetView(prefab, isUpdated);
        return true;
    }
    bool CheckToChangeView(const eng::Handle<T>& prefab) {
        bool isUpdated = false;
        return CheckToChangeView(prefab, isUpdated);
    }

private:
    // The live cached instance of prefab, or none (a destroyed one is forgotten).
    eng::Handle<T> cached(const eng::Handle<T>& prefab) {
        for (auto it = cacheElements_.begin(); it != cacheElements_.end(); ++it) {
            if (it->first != prefab) continue;
            if (it->second) return it->second;
            cacheElements_.erase(it);
            break;
        }
        return nullptr;
    }

    eng::Handle<T> element_;
    eng::Handle<T> elementPrefab_;
    std::vector<std::pair<eng::Handle<T>, eng::Handle<T>>> cacheElements_;  // template -> instance
};

} // namespace game
