#pragma once
// A deterministic test maze: 60 x 60 cells of 1 m on the x-z plane, 1,500 wall boxes of 1 x 2 x 1 m
// standing on a floor plate, plus glass panes across passages and unit capsules in open cells. Cell
// (x, z) covers world [x, x+1] x [z, z+1]. As shapes for a physics store, or as scene objects with
// colliders. Shared by the physics and navigation tests and benchmarks.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shapes.h"
#include "engine/scene/Scene.h"

namespace spytest {

// Small deterministic generator for fixtures (xorshift32).
class FixtureRandom {
public:
    explicit FixtureRandom(uint32_t seed) : s_(seed ? seed : 0x9e3779b9u) {}
    uint32_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    // Uniform in [0, n).
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
    // Uniform in [lo, hi].
    float range(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(next() >> 8) / 16777215.0f; }

private:
    uint32_t s_;
};

class Maze {
public:
    static constexpr int kSize = 60;
    static constexpr int kWallCount = 1500;
    static constexpr float kWallHeight = 2.0f;
    static constexpr float kFloorThickness = 0.2f;
    static constexpr int kFloorLayer = 8;
    static constexpr int kWallLayer = 9;
    static constexpr int kGlassLayer = 10;
    static constexpr int kUnitLayer = 11;

    // Unit capsule: radius 0.3, 1.8 m tall, standing on the floor.
    static constexpr float kUnitRadius = 0.3f;
    static constexpr float kUnitHeight = 1.8f;

    explicit Maze(uint32_t seed = 1) : wall_(size_t(kSize) * kSize, 1) {
        // Passages at odd coordinates, carved as a depth-first spanning tree; the walls between
        // them are then opened at random until kWallCount remain, which adds loops.
        FixtureRandom rng(seed);
        const int nodes = kSize / 2;
        std::vector<uint8_t> seen(size_t(nodes) * nodes, 0);
        std::vector<glm::ivec2> stack{{0, 0}};
        seen[0] = 1;
        open(1, 1);
        const glm::ivec2 dirs[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        while (!stack.empty()) {
            const glm::ivec2 n = stack.back();
            glm::ivec2 options[4];
            int count = 0;
            for (const auto& d : dirs) {
                const glm::ivec2 m = n + d;
                if (m.x >= 0 && m.y >= 0 && m.x < nodes && m.y < nodes && !seen[size_t(m.y) * nodes + m.x])
                    options[count++] = m;
            }
            if (count == 0) {
                stack.pop_back();
                continue;
            }
            const glm::ivec2 m = options[rng.below(count)];
            seen[size_t(m.y) * nodes + m.x] = 1;
            open(2 * m.x + 1, 2 * m.y + 1);
            open(n.x + m.x + 1, n.y + m.y + 1);
            stack.push_back(m);
        }
        std::vector<glm::ivec2> connectors;
        for (int z = 1; z < kSize; ++z)
            for (int x = 1; x < kSize; ++x)
                if (((x & 1) != (z & 1)) && wall(x, z)) connectors.push_back({x, z});
        int walls = 0;
        for (uint8_t w : wall_) walls += w;
        while (walls > kWallCount && !connectors.empty()) {
            const int i = rng.below(int(connectors.size()));
            open(connectors[i].x, connectors[i].y);
            connectors[i] = connectors.back();
            connectors.pop_back();
            --walls;
        }
        for (int z = 0; z < kSize; ++z)
            for (int x = 0; x < kSize; ++x) (wall(x, z) ? walls_ : open_).push_back({x, z});
    }

    bool wall(int x, int z) const {
        return x >= 0 && z >= 0 && x < kSize && z < kSize && wall_[size_t(z) * kSize + x] != 0;
    }
    const std::vector<glm::ivec2>& wallCells() const { return walls_; }
    const std::vector<glm::ivec2>& openCells() const { return open_; }

    static glm::vec3 cellCenter(glm::ivec2 cell, float y) { return {float(cell.x) + 0.5f, y, float(cell.y) + 0.5f}; }
    static eng::Box wallBox(glm::ivec2 cell) {
        return {cellCenter(cell, kWallHeight * 0.5f), glm::identity<glm::quat>(), {0.5f, kWallHeight * 0.5f, 0.5f}};
    }
    static eng::Box floorBox() {
        const float h = kSize * 0.5f;
        return {{h, -kFloorThickness * 0.5f, h}, glm::identity<glm::quat>(), {h, kFloorThickness * 0.5f, h}};
    }

    // Thin glass panes across n distinct open passage cells (between two passage nodes).
    std::vector<eng::Box> glassPanes(int n, uint32_t seed) const {
        std::vector<glm::ivec2> spots;
        for (const auto& c : open_)
            if ((c.x & 1) != (c.y & 1)) spots.push_back(c);
        pickInPlace(spots, n, seed);
        std::vector<eng::Box> panes;
        for (const auto& c : spots) {
            // A passage along x (x even) gets a pane across it in the y-z plane, and so on.
            const bool alongX = (c.x & 1) == 0;
            const glm::vec3 half = alongX ? glm::vec3(0.05f, kWallHeight * 0.5f, 0.5f)
                                          : glm::vec3(0.5f, kWallHeight * 0.5f, 0.05f);
            panes.push_back({cellCenter(c, kWallHeight * 0.5f), glm::identity<glm::quat>(), half});
        }
        return panes;
    }

    // Unit capsules standing at the centres of n distinct open passage nodes.
    std::vector<eng::Capsule> capsules(int n, uint32_t seed) const {
        std::vector<glm::ivec2> spots;
        for (const auto& c : open_)
            if ((c.x & 1) && (c.y & 1)) spots.push_back(c);
        pickInPlace(spots, n, seed);
        std::vector<eng::Capsule> out;
        for (const auto& c : spots)
            out.push_back({cellCenter(c, kUnitRadius), cellCenter(c, kUnitHeight - kUnitRadius), kUnitRadius});
        return out;
    }

    // Floor and walls into a store, floor first; returns the wall ids in wallCells() order.
    std::vector<eng::ColliderId> addTo(eng::PhysicsWorld& world) const {
        world.add({floorBox(), kFloorLayer});
        std::vector<eng::ColliderId> ids;
        ids.reserve(walls_.size());
        for (const auto& c : walls_) ids.push_back(world.add({wallBox(c), kWallLayer}));
        return ids;
    }

    // The floor and walls as scene objects with box colliders, under one holder at the origin.
    eng::Object& buildScene() const {
        eng::Object& holder = eng::createObject("maze");
        placeBox(holder, "floor", floorBox(), kFloorLayer);
        for (const auto& c : walls_) placeBox(holder, "wall", wallBox(c), kWallLayer);
        return holder;
    }
    // A glass pane as a scene object.
    static eng::Object& addGlassObject(const eng::Box& pane) {
        return placeBox(eng::Scene::instance().createObject("glass"), "", pane, kGlassLayer);
    }
    // A unit standing where the capsule is: a capsule collider and a body.
    static eng::Object& addUnitObject(const eng::Capsule& c) {
        eng::Object& o = eng::createObject("unit");
        o.setLayer(kUnitLayer);
        o.transform().setPosition({c.a.x, c.a.y - c.radius, c.a.z});
        auto& capsule = o.addComponent<eng::CapsuleCollider>();
        capsule.setRadius(c.radius);
        capsule.setHeight(glm::length(c.b - c.a) + 2.0f * c.radius);
        capsule.setCenter({0.0f, capsule.height() * 0.5f, 0.0f});
        o.addComponent<eng::Rigidbody>();
        return o;
    }

private:
    // A box collider object for the box; under `parent` when a name is given, else `parent` itself.
    static eng::Object& placeBox(eng::Object& parent, const char* name, const eng::Box& b, int layer) {
        eng::Object& o = *name ? eng::createObject(name) : parent;
        if (*name) o.setParent(&parent, false);
        o.setLayer(layer);
        o.transform().setPosition(b.center);
        o.transform().setRotation(b.rotation);
        o.addComponent<eng::BoxCollider>().setSize(b.halfExtents * 2.0f);
        return o;
    }
    void open(int x, int z) {
        if (x >= 0 && z >= 0 && x < kSize && z < kSize) wall_[size_t(z) * kSize + x] = 0;
    }
    static void pickInPlace(std::vector<glm::ivec2>& items, int n, uint32_t seed) {
        FixtureRandom rng(seed);
        n = std::min<int>(n, int(items.size()));
        for (int i = 0; i < n; ++i) std::swap(items[i], items[i + rng.below(int(items.size()) - i)]);
        items.resize(n);
    }

    std::vector<uint8_t> wall_;
    std::vector<glm::ivec2> walls_, open_;
};

} // namespace spytest
