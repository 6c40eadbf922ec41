#pragma once
// A list of views built from a list of models under one content parent. Every refresh rebuilds the
// whole list: the old views are destroyed at once and one new view is made per model, then the
// layout is finished before the call returns. Held as a field by screens and views; copies take
// the designer fields only.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ElementManager.h"
#include "game/ui/ModelRef.h"

namespace game {

template <class TItem, class TModel>
class UIList {
public:
    using Model = ModelRef<TModel>;

    eng::Handle<eng::RectTransform> contentHolder;
    eng::Handle<TItem> itemPattern;

    UIList() = default;
    UIList(const UIList& other) : contentHolder(other.contentHolder), itemPattern(other.itemPattern) {}
    UIList& operator=(const UIList& other) {
        contentHolder = other.contentHolder;
        itemPattern = other.itemPattern;
        return *this;
    }
    virtual ~UIList() = default;

    template <class V>
    void describe(V& v) {
        v("contentHolder", contentHolder);
        v("itemPattern", itemPattern);
    }

    const std::vector<Model>& Models() const { return models_; }
    std::vector<TItem*> Views() const {
        std::vector<TItem*> out;
        for (const auto& v : _views)
            if (TItem* item = v.get()) out.push_back(item);
        return out;
    }
    eng::RectTransform* GetRect() const { return contentHolder.get(); }
    bool IsConfigured() const { return static_cast<bool>(contentHolder); }

    void Prepare() {
        if (!_init) Init();
    }

    template <class Range>
    void SetModeles(const Range& models) {
        models_.clear();
        for (const auto& m : models) models_.push_back(m);
        RefreshModels();
    }

    void RefreshModels() {
        if (!_init) Init();
        for (const auto& v : _views)
            if (TItem* item = v.get()) ElementManager::Instance().RemoveElement(*item, true);
        _views.clear();
        eng::RectTransform* holder = contentHolder.get();
        if (!holder) return;  // not configured: nothing to build under
        for (const Model& model : models_) {
            TItem* prefab = GetPrefabByModel(model);
            if (!prefab) {
                eng::Log::error("List under '" + holder->object().name() + "' has no item template");
                continue;
            }
            TItem& view = ElementManager::Instance().InstantiateElement(&holder->transform(), *prefab);
            view.SetModel(model, true);
            _views.emplace_back(view);
        }
        eng::LayoutRebuilder::forceRebuildLayoutImmediate(*holder);
        eng::Canvas::forceUpdateCanvases();
    }

protected:
    // Hides the samples under the content parent, except those kept out of layout.
    virtual void Init() {
        _init = true;
        eng::RectTransform* holder = contentHolder.get();
        if (!holder) return;
        std::vector<eng::Handle<eng::Object>> children;
        for (const auto& child : holder->object().children()) children.emplace_back(*child);
        for (const auto& child : children) {
            eng::Object* o = child.get();
            if (!o) continue;
            const eng::LayoutElement* element = o->getComponent<eng::LayoutElement>();
            if (element && element->ignoreLayout) continue;
            o->setActive(false);
        }
    }
    virtual TItem* GetPrefabByModel(const Model&) { return itemPattern.get(); }

private:
    std::vector<Model> models_;
    std::vector<eng::Handle<TItem>> _views;
    bool _init = false;
};

} // namespace game
