// Windows in the outer walls and glass in some inner walls: holes whose cells become glass, each
// run then covered by one pane.
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Scene.h"
#include "game/level/LevelGenerator.h"

namespace game {

// Collects each distinct wall once, cuts windows into the outer walls, then glass into a random
// share of the inner ones, and finally places one pane per cut run.
void LevelGenerator::MakeGlassAndWindows() {
    std::vector<ExportedWall*> walls;
    std::unordered_set<ExportedWall> seen;
    auto add = [&](ExportedWall& wall) {
        // Keeps pointers into noRoomWalls and the rooms' wall lists, so neither may be resized
        // before the cutting is done. A wall equal to one already seen is skipped, and noRoomWalls
        // takes precedence.
        if (seen.insert(wall).second) walls.push_back(&wall);
    };
    for (ExportedWall& wall : noRoomWalls) add(wall);
    for (ExportedRoom& room : roomsList)
        for (ExportedWall& wall : room.walls) add(wall);

    std::vector<ExportedWall> runs;
    auto cut = [&](ExportedWall& wall, glm::ivec2 limits, bool outside, std::string& text) {
        wall.setIsBroken(false);
        const int32_t glass = wall.isVertical() ? CELL_GLASS_V : CELL_GLASS_H;
        auto cells = RemoveCellsFromWall(wall, text, glass, limits, outside, true, true);
        // The run spans the first to the last listed cell, which relies on the cells being listed
        // in order along the wall.
        if (cells && !cells->empty())
            runs.emplace_back(cells->front().x, cells->front().y, cells->back().x, cells->back().y,
                              eng::Handle<LevelGenerator>(this), WallSide::NoSide);
    };

    std::string text = debugFlag ? "windows making...\n" : "";
    for (ExportedWall* wall : walls)
        if (wall->isOutsideWall()) cut(*wall, {3, 10}, true, text);
    if (debugFlag) eng::Log::info(text);

    text = debugFlag ? "room-glass making...\n" : "";
    for (ExportedWall* wall : walls) {
        if (wall->isOutsideWall()) continue;
        // Outer walls are skipped before this draw and use up none of the sequence. At a chance of
        // 0.5, a draw of 0.7 skips the wall and 0.3 cuts it.
        if (random().nextDouble() > internalGlassWallChance) continue;
        cut(*wall, {1, 5}, false, text);
    }
    if (debugFlag) eng::Log::info(text);

    const glm::vec3 holder = wallsHolder ? wallsHolder->transform().position() : glm::vec3(0.0f);
    for (const ExportedWall& run : runs) {
        // Without an internal prefab, inner runs fall back to the window prefab.
        const eng::Object* prefab =
            glassInternalPrefab && !run.isOutsideWall() ? glassInternalPrefab.get() : glassPrefab.get();
        if (!prefab) continue;
        const float h = prefab->transform().localScale().y;
        // Quarter turns about the vertical axis: runs on row 0 or column 0 face the opposite way
        // to other runs of the same direction.
        int turns;
        if (!run.isVertical())
            turns = run.y1 == 0 ? 2 : 0;
        else
            turns = run.x1 == 0 ? 3 : 1;
        // Parented to wallsHolder, so ClearHolders removes the pane with the walls. Only the run's
        // first cell is recorded in blocksMap.
        eng::Object* pane = InstatiateWall(*prefab, run.x1, run.y1, holder.x + static_cast<float>(run.x1),
                                           holder.z + static_cast<float>(run.y1), h / 2.0f);
        pane->transform().setRotation(eng::euler(0.0f, 90.0f * static_cast<float>(turns), 0.0f));
        // The pane's middle: exact, so a run of an even cell count is covered cell for cell.
        pane->transform().setPosition({holder.x + static_cast<float>(run.x1 + run.x2) / 2.0f, h / 2.0f,
                                       holder.z + static_cast<float>(run.y1 + run.y2) / 2.0f});
        // Both ends are inclusive: a run from 5 to 8 spans 4 cells, and its middle at 6.5 makes
        // the pane reach from 4.5 to 8.5.
        const int32_t span = std::max(std::abs(run.x2 - run.x1), std::abs(run.y2 - run.y1)) + 1;
        pane->transform().setLocalScale({static_cast<float>(span), h, 1.0f});
    }
}

} // namespace game
