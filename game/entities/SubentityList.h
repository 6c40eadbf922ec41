#pragma once
// An owner's list of the entities it spawned. Appending instantiates (or adopts) the entity, places
// it and runs its Init. Queries are lazy views over the live list, so entities appended later show
// up in them; destroyed entities are never yielded.
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace game {

template <class TOwner, class TEntity, class TEntityModel>
class SubentityList {
public:
    using Predicate = std::function<bool(TEntity&)>;

    // A lazy filter over the list: indexes are read at each step, so the list may grow meanwhile.
    class View {
    public:
        class iterator {
        public:
            using value_type = TEntity;
            using difference_type = std::ptrdiff_t;
            iterator() = default;
            iterator(const View* view, size_t index) : view_(view), index_(index) { skip(); }
            TEntity& operator*() const { return *(*view_->list_)[index_].get(); }
            TEntity* operator->() const { return (*view_->list_)[index_].get(); }
            iterator& operator++() {
                ++index_;
                skip();
                return *this;
            }
            iterator operator++(int) {
                iterator old = *this;
                ++*this;
                return old;
            }
            bool operator==(std::default_sentinel_t) const { return index_ >= view_->list_->size(); }

        private:
            void skip() {
                while (index_ < view_->list_->size() && !view_->accepts((*view_->list_)[index_])) ++index_;
            }
            const View* view_ = nullptr;
            size_t index_ = 0;
        };

        iterator begin() const { return iterator(this, 0); }
        std::default_sentinel_t end() const { return {}; }

    private:
        friend class SubentityList;
        View(const std::vector<eng::Handle<TEntity>>* list, Predicate check, bool skipOther, eng::Handle<TEntity> other)
            : list_(list), check_(std::move(check)), skipOther_(skipOther), other_(std::move(other)) {}
        bool accepts(const eng::Handle<TEntity>& h) const {
            TEntity* e = h.get();
            if (!e) return false;
            if (skipOther_ && other_ == h) return false;
            return !check_ || check_(*e);
        }
        const std::vector<eng::Handle<TEntity>>* list_;
        Predicate check_;
        bool skipOther_;
        eng::Handle<TEntity> other_;  // the subject of FindOthersFor
    };

    explicit SubentityList(eng::Handle<TOwner> owner)
        : owner_(std::move(owner)), all_(&entities_, nullptr, false, nullptr) {}
    SubentityList(const SubentityList&) = delete;
    SubentityList& operator=(const SubentityList&) = delete;

    const eng::Handle<TOwner>& owner() const { return owner_; }

    // parent none: the owner's transform. With isPrefabSource the entity is a new instance of
    // entitySource, else entitySource itself. Runs the entity's Init before listing it.
    TEntity& Append(std::shared_ptr<TEntityModel> entityModel, TEntity& entitySource, eng::Transform* parent,
                    std::optional<glm::vec3> position, std::optional<glm::quat> rotation, bool isPrefabSource) {
        if (!parent) parent = &owner_->transform();
        eng::Object* parentObject = &parent->object();
        TEntity& entity = isPrefabSource ? eng::instantiate(entitySource, parentObject) : entitySource;
        if (entity.object().parent() != parentObject) entity.object().setParent(parentObject, true);
        if (position) entity.transform().setPosition(*position);
        if (rotation) entity.transform().setRotation(*rotation);
        entity.Init(std::move(entityModel));
        entities_.emplace_back(entity);
        return entity;
    }

    // Unlists the entity; with destroyObject its object is destroyed after destroyDelay seconds.
    void Remove(TEntity& entity, bool destroyObject, float destroyDelay) {
        const eng::Handle<TEntity> h(entity);
        for (auto it = entities_.begin(); it != entities_.end(); ++it)
            if (*it == h) {
                entities_.erase(it);
                break;
            }
        if (destroyObject) eng::destroy(entity.object(), destroyDelay);
    }

    // Every listed entity but subject that passes check (every other one without a check).
    View FindOthersFor(const eng::Handle<TEntity>& subject, Predicate check) const {
        return View(&entities_, std::move(check), true, subject);
    }
    // The listed entities that pass check; without a check, the live list itself.
    View Find(Predicate check) const { return View(&entities_, std::move(check), false, nullptr); }

    // With destroyObjects every entity's object is destroyed at the end of the frame.
    void Clear(bool destroyObjects) {
        if (destroyObjects)
            for (const auto& h : entities_)
                if (TEntity* e = h.get()) eng::destroy(e->object());
        entities_.clear();
    }

    typename View::iterator begin() const { return all_.begin(); }
    std::default_sentinel_t end() const { return {}; }

private:
    eng::Handle<TOwner> owner_;
    std::vector<eng::Handle<TEntity>> entities_;
    View all_;
};

} // namespace game
