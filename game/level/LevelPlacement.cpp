// Scene objects of a floor: wall blocks, the debug drawing, the elevators and the navigation rebuild.
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/math/Rotation.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/level/LevelGenerator.h"

namespace game {

namespace {

glm::vec3 positionOf(const eng::Handle<eng::Object>& holder) {
    const eng::Object* o = holder.get();
    return o ? o->transform().position() : glm::vec3(0.0f);
}

// Does nothing when the object has no renderer or material, or when the material lacks a "_Color"
// property.
void tint(eng::Object& o, eng::Color color) {
    if (auto* renderer = o.getComponentInChildren<eng::Renderer>(true))
        if (eng::Material* m = renderer->material(); m && m->hasProperty("_Color")) m->setColor("_Color", color);
}

} // namespace

// x and y name the map cell, with map y running along world z; the world position is passed
// separately because panes and blocks differ in height. The object is recorded in blocksMap for
// later tinting, and a second object on the same cell replaces the first entry.
eng::Object* LevelGenerator::InstatiateWall(const eng::Object& prefab, int32_t x, int32_t y, float worldX,
                                            float worldZ, float worldY) {
    eng::Object& block =
        eng::instantiate(prefab, glm::vec3(worldX, worldY, worldZ), eng::identityRotation(), wallsHolder.get());
    if (blocksMap.Contains(x, y)) blocksMap(x, y) = eng::Handle<eng::Object>(block);
    if (auto* label = block.getComponentInChildren<eng::Text>(true)) label->text = eng::format("{0},{1}", x, y);
    return &block;
}

// Places one block per wall cell and makes no random draws. Cells with none of the wall bits stay
// empty, apart from cut cells when showBrokenWalls is on.
void LevelGenerator::SpawnWalls() {
    const eng::Object* prefab = wallPrefab.get();
    if (!prefab) return;
    const glm::vec3 holder = positionOf(wallsHolder);
    // Half the prefab's height scale, so a block 3 high is centred at 1.5 and its foot is at 0.
    // The holder's own height is not added.
    const float y = prefab->transform().localScale().y / 2.0f;
    for (int32_t x = 0; x < exportMap.Width(); ++x)
        for (int32_t z = 0; z < exportMap.Height(); ++z) {
            const int32_t cell = exportMap(x, z);
            const float wx = holder.x + static_cast<float>(x), wz = holder.z + static_cast<float>(z);
            if (cell & WALL_MASK) {
                InstatiateWall(*prefab, x, z, wx, wz, y);
            } else if ((cell & CELL_REMOVED_WALL) && showBrokenWalls) {
                eng::Object* block = InstatiateWall(*prefab, x, z, wx, wz, y);
                tint(*block, eng::Color(0, 1, 0, 1));
                // Triggers do not collide, so the green blocks show where a wall was cut without
                // closing the hole.
                for (auto* collider : block->getComponentsInChildren<eng::Collider>(true)) collider->setIsTrigger(true);
            }
        }
}

// Walks upward from the wall's first cell, along y for vertical walls and x for the others. Cells
// without a recorded object are skipped, such as holes when showBrokenWalls is off.
void LevelGenerator::DrawNoRoomsWalls() {
    for (const ExportedWall& wall : noRoomWalls)
        for (int32_t k = 0; k < wall.length(); ++k) {
            const int32_t x = wall.isVertical() ? wall.x1 : wall.x1 + k;
            const int32_t y = wall.isVertical() ? wall.y1 + k : wall.y1;
            if (!blocksMap.Contains(x, y)) continue;
            if (eng::Object* block = blocksMap(x, y).get()) tint(*block, eng::Color(1, 0, 0, 1));
        }
}

void LevelGenerator::SpawnRooms() {
    const eng::Object* prefab = roomPrefab.get();
    if (!prefab) return;
    // Colours come from the shared generator, not the floor's seeded one, so switching showRooms
    // on does not alter the floor that a seed produces.
    eng::Random& shared = eng::Random::instance();
    const glm::vec3 origin = transform().position();
    for (size_t i = 0; i < roomsList.size(); ++i) {
        const ExportedRoom& room = roomsList[i];
        const glm::vec3 center(room.center());
        // Offset from this component's own position, unlike the walls, which start at wallsHolder.
        // The box sits a quarter unit lower than the room's centre.
        eng::Object& box = eng::instantiate(*prefab, center + origin + glm::vec3(0.0f, -0.25f, 0.0f),
                                            eng::identityRotation(), roomsHolder.get());
        box.transform().setLocalScale(glm::vec3(room.size()));
        const std::string name = eng::format("room {0}", static_cast<int64_t>(i));
        box.setName(name);
        if (auto* label = box.getComponentInChildren<eng::Text>(true)) {
            const glm::vec3 boxScale = box.transform().lossyScale();
            // Dividing by the box's world scale cancels its stretch: on a box 10 wide a label
            // scale of 1 becomes 0.5, which shows as 5 in the world whatever the room's size.
            label->transform().setLocalScale(label->transform().localScale() / boxScale * 5.0f);
            label->text = name;
            label->object().setName(name);
        }
        const float r = static_cast<float>(shared.range(1, 255)) / 255.0f;
        const float g = static_cast<float>(shared.range(1, 255)) / 255.0f;
        const float b = static_cast<float>(shared.range(1, 255)) / 255.0f;
        if (auto* collider = box.getComponentInChildren<eng::Collider>(true)) {
            collider->transform().setLocalPosition(glm::vec3(0.0f));
            // The alpha of 20 / 255, about 0.08, is meant for a faint overlay; whether it shows as
            // see-through depends on the material.
            tint(collider->object(), eng::Color(r, g, b, 20.0f / 255.0f));
        }
    }
}

// Both handles are cleared first, so a floor without a prefab, or without an exit, leaves them
// null instead of pointing at an earlier elevator.
void LevelGenerator::SpawnElevators() {
    const eng::Object* prefab = entryPrefab.get();
    entryElevator = nullptr;
    exitElevator = nullptr;
    if (!prefab) return;
    auto place = [&](glm::vec3 at, float yaw, const char* key) -> eng::Handle<Elevator> {
        eng::Object& o = eng::instantiate(*prefab, at, eng::euler(0.0f, yaw, 0.0f), environmentHolder.get());
        // Inactive children are searched too. If the prefab carries no Elevator, the handle stays
        // null, so users of entryElevator and exitElevator must allow for that.
        Elevator* elevator = o.getComponentInChildren<Elevator>(true);
        if (!elevator) return nullptr;
        elevator->key = key;
        return eng::Handle<Elevator>(elevator);
    };
    if (auto entry = GetEntryPoint(true)) entryElevator = place(*entry, 0.0f, "enter");
    // Turned by 180 degrees, so it faces the entry side from the opposite edge of the map. On a
    // final floor GetEntryPoint returns nothing and no exit is placed.
    if (auto exit = GetEntryPoint(false)) exitElevator = place(*exit, 180.0f, "exit");
}

// Works from the physics world, so it belongs after the last wall, pane, prop and elevator has
// been placed. Without a surface on this object or a parent it does nothing.
void LevelGenerator::RebuildNav() {
    if (auto* surface = object().getComponentInParent<eng::NavSurface>())
        surface->rebuild(eng::Physics::instance().world());
}

} // namespace game
