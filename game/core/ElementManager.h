#pragma once
// The one entry point that makes scene objects from templates and releases them, so how objects
// are made and disposed of can change in one place. It asks a chain of creators in order: the
// scene's pool when one was registered at first use, then a fallback that copies the template and
// destroys the copy. The first creator that takes a template or element handles it.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace game {

class IElementManager {
public:
    virtual ~IElementManager() = default;
    // A new or reused object under `parent` (none: a root); returns its component matching `prefab`.
    virtual eng::Component& InstantiateElement(eng::Transform* parent, const eng::Component& prefab) = 0;
    virtual void RemoveElement(eng::Component& element, bool immediate) = 0;
    virtual bool CanUse(const eng::Component& element) const = 0;
};

class ElementManager : public IElementManager {
public:
    // The one manager, made on first use; each fresh engine starts without one.
    static ElementManager& Instance();

    template <eng::ComponentClass T>
    T& InstantiateElement(eng::Transform* parent, const T& prefab) {
        return static_cast<T&>(InstantiateElement(parent, static_cast<const eng::Component&>(prefab)));
    }
    eng::Component& InstantiateElement(eng::Transform* parent, const eng::Component& prefab) override;
    void RemoveElement(eng::Component& element, bool immediate) override;
    bool CanUse(const eng::Component&) const override { return true; }

    bool hasPooling() const { return hasPoling; }

    // The fallback: copies the template under the parent; releasing destroys the whole object.
    class EmptyElementManager : public IElementManager {
    public:
        eng::Component& InstantiateElement(eng::Transform* parent, const eng::Component& prefab) override;
        void RemoveElement(eng::Component& element, bool immediate) override;
        bool CanUse(const eng::Component&) const override { return true; }
        std::weak_ptr<const void> lifeToken() const { return life_; }

    private:
        std::shared_ptr<const void> life_ = std::make_shared<char>();
    };

private:
    struct Slot;
    ElementManager() = default;
    // Built once, at the first use: the pool joins only if it exists by then.
    void Init();
    IElementManager& creatorFor(const eng::Component& c);

    bool inited = false;
    bool hasPoling = false;
    std::vector<eng::Handle<IElementManager>> managers;
    EmptyElementManager fallback_;
};

} // namespace game
