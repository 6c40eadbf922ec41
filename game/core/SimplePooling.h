#pragma once
// The scene's object pool: keeps released copies of templates inactive under a "[pool]" holder and
// hands them out again, last in first out, by template name. It only takes components marked
// IPoolable; everything else goes to the object manager's fallback.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "game/core/ElementManager.h"
#include "game/core/SceneSingleton.h"

namespace game {

// Marks a component whose objects the pool may keep and reuse.
class IPoolable {
public:
    virtual ~IPoolable() = default;
};

class SimplePooling : public SceneSingleton<SimplePooling>, public IElementManager {
public:
    struct ElementPrecache {
        std::vector<eng::Handle<eng::Object>> elements;  // templates, each carrying an IPoolable component
        int32_t count = 0;
        bool inScene = false;  // the template is a scene object that joins its own pool

        template <class V>
        void describe(V& v) {
            v("elements", elements);
            v("count", count);
            v("inScene", inScene);
        }
    };

    struct ElementPool {
        std::vector<eng::Handle<eng::Object>> active;
        std::vector<eng::Handle<eng::Object>> inactive;
    };

    std::vector<ElementPrecache> prewarm;

    template <class V>
    void describe(V& v) {
        v("prewarm", prewarm);
    }

    void awake() override;

    eng::Component& InstantiateElement(eng::Transform* parent, const eng::Component& prefab) override;
    void RemoveElement(eng::Component& element, bool immediate) override;
    bool CanUse(const eng::Component& element) const override;

    // Adds `count` inactive objects to the template's pool; with inScene the last one is the
    // template's own object.
    void RegisterElement(eng::Component& prefab, int32_t count, bool inScene);

    eng::Transform* inactiveHolder() const { return inactiveHolder_.get(); }
    const std::map<std::string, ElementPool>& pooling() const { return pooling_; }

private:
    void addCopy(const eng::Component& prefab, ElementPool& pool);
    void release(ElementPool& pool, eng::Object& o);

    eng::Handle<eng::Transform> inactiveHolder_;
    std::map<std::string, ElementPool> pooling_;
};

} // namespace game
