/*
 * Builds the cell-by-cell view from the generator's exported map, room list and placed objects.
 * Kinds come from the map's flags first; props and then elevators overwrite the cells they stand
 * on, so the later step wins. The generator is only read, so its map must be exported and its
 * props and elevators placed before the call.
 */
#include "game/level/FloorView.h"

#include "engine/core/Numeric.h"
#include "engine/math/Rotation.h"
#include "game/level/EnvironmentSpawner.h"
#include "game/level/LevelGenerator.h"

namespace game {

namespace {

// A cell can hold several flags at once, so the order of the tests decides. A junction that
// ExportMap marks CELL_WALL_CORNER and CELL_ROOM_WALL, for one, is caught as Corner before the
// general wall test.
FloorCell kindOf(int32_t v) {
    using F = LevelFlags;
    if (v & F::CELL_GLASS_V) return FloorCell::GlassV;
    if (v & F::CELL_GLASS_H) return FloorCell::GlassH;
    if (v & F::CELL_WALL_CORNER) return FloorCell::Corner;
    if (v & F::WALL_MASK) return FloorCell::Wall;
    if (v & F::CELL_REMOVED_WALL) return FloorCell::Opening;
    if (v & F::CELL_SPAWNED_GO) return FloorCell::KeptFree;
    // Open strips between joined cells and the door gaps have no flags: the plate is floor there.
    return FloorCell::Floor;
}

} // namespace

FloorView FloorView::Of(const LevelGenerator& generator) {
    const LevelMap& map = generator.ExportedMap();
    FloorView view;
    view.cells.Reset(map.Width(), map.Height());
    view.room.Reset(map.Width(), map.Height());
    view.prop.Reset(map.Width(), map.Height());
    for (int32_t x = 0; x < map.Width(); ++x)
        for (int32_t y = 0; y < map.Height(); ++y) view.cells(x, y) = kindOf(map(x, y));

    const int32_t w = generator.wallSpace;
    for (const ExportedRoom& r : generator.RoomsList()) {
        // The left and bottom edges include the wall, so the floor starts w further in: with left
        // 0, right 6 and w 1 the room covers x = 1 to 5.
        view.rooms.push_back({{r.left() + w, r.bottom() + w}, {r.right(), r.top()}});
        // Taken after the push_back, so the size is already index + 1, and 0 stays free for no
        // room.
        const int32_t index = static_cast<int32_t>(view.rooms.size());
        for (int32_t x = r.left() + w; x < r.right(); ++x)
            for (int32_t y = r.bottom() + w; y < r.top(); ++y)
                if (view.room.Contains(x, y)) view.room(x, y) = index;
    }

    if (const eng::Object* holder = generator.environmentHolder.get())
        for (const EnvironmentElement* e : holder->getComponentsInChildren<EnvironmentElement>(true)) {
            // An element with no recorded corner has no known place on the grid and is left out.
            if (!e->debug_CheckedCordsPoint) continue;
            // The corner recorded at placement, and the footprint's size the turn gives.
            const glm::ivec2 corner(eng::truncToInt32(e->debug_CheckedCordsPoint->x),
                                    eng::truncToInt32(e->debug_CheckedCordsPoint->z));
            // Only the size is wanted from Footprint, so it's given a zero position and its corner
            // is ignored.
            glm::ivec2 unused, size;
            EnvironmentSpawner::Footprint(e->gridSize, eng::eulerAngles(e->transform().rotation()).y, 0, 0, unused,
                                          size);
            view.props.push_back({e->key, corner, size});
            const int32_t index = static_cast<int32_t>(view.props.size());
            // Walks toward +x and -z from the corner and skips cells off the map. Where footprints
            // overlap, the later prop takes the cell.
            for (int32_t i = 0; i < size.x; ++i)
                for (int32_t j = 0; j < size.y; ++j)
                    if (view.cells.Contains(corner.x + i, corner.y - j)) {
                        view.cells(corner.x + i, corner.y - j) = FloorCell::Prop;
                        view.prop(corner.x + i, corner.y - j) = index;
                    }
        }

    // An elevator fills the door gap it stands in.
    const int32_t half = generator.groundSpace / 2;
    for (bool start : {true, false}) {
        const auto point = generator.GetEntryPoint(start);
        const bool placed = start ? static_cast<bool>(generator.entryElevator) : static_cast<bool>(generator.exitElevator);
        if (!point || !placed) continue;
        // The entry point is in world space; less the generator's position it gives the fine cell.
        const int32_t ex = eng::truncToInt32(point->x - generator.transform().position().x);
        const int32_t ez = eng::truncToInt32(point->z - generator.transform().position().z);
        // With groundSpace 5 this tries the five cells from ex - 2 to ex + 2. Only cells without
        // flags count as the gap, so walls beside it keep their kind.
        for (int32_t k = -half; k <= half; ++k)
            if (map.Contains(ex + k, ez) && map(ex + k, ez) == 0) {
                view.cells(ex + k, ez) = start ? FloorCell::Entry : FloorCell::Exit;
                (start ? view.entryCells : view.exitCells).emplace_back(ex + k, ez);
            }
    }
    return view;
}

} // namespace game
