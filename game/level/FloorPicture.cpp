/*
 * Paints a FloorView onto a pixel canvas in layers: cells, navigation mesh, props, room numbers,
 * elevators, then title and legend. The order matters, because a later layer is drawn over the
 * earlier ones. Layout turns both fine cells and floor-relative points into pixels, which keeps
 * the layers lined up. The view supplies what stands on the floor, while the generator supplies
 * its position, the prop list that fixes the colours and the options shown in the title.
 */
#include "game/level/FloorPicture.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/nav/NavMesh.h"
#include "game/level/FloorMapText.h"
#include "game/level/LevelGenerator.h"

namespace game {

namespace {

constexpr Rgb kBackground{30, 34, 44};
constexpr Rgb kFloor{214, 212, 204};
constexpr Rgb kWall{58, 63, 78};
constexpr Rgb kCorner{36, 39, 50};
constexpr Rgb kGlass{120, 205, 250};
constexpr Rgb kGlassEdge{40, 120, 190};
constexpr Rgb kOpening{236, 180, 96};
constexpr Rgb kKeptFree{150, 150, 140};
constexpr Rgb kEntry{60, 180, 110};
constexpr Rgb kExit{220, 80, 80};
constexpr Rgb kNav{40, 90, 230};
constexpr Rgb kText{235, 235, 235};
constexpr Rgb kInk{20, 20, 24};

// Pale room floors, one per room in turn.
constexpr Rgb kRoomTints[] = {{250, 226, 200}, {208, 232, 206}, {214, 220, 246}, {246, 214, 232},
                              {236, 236, 196}, {206, 236, 236}, {232, 214, 246}, {222, 232, 212}};
// Props, by key in name order.
constexpr Rgb kPropColors[] = {{146, 84, 196}, {214, 120, 40},  {40, 150, 140}, {190, 60, 110},
                               {110, 130, 40}, {60, 110, 190},  {150, 100, 60}, {90, 90, 90}};

struct Layout {
    int cell;
    int marginX, marginTop, mapHeight;
    // Pixel box of fine cell (x, y); rows grow downward, so +z is up.
    int left(int x) const { return marginX + x * cell; }
    // With cell 16 and mapHeight 10, row 9 starts at marginTop and row 0 at marginTop + 144.
    int top(int y) const { return marginTop + (mapHeight - 1 - y) * cell; }
    // One unit of x or z is one fine cell, and whole coordinates fall on cell centres: z = 0 lands
    // mapHeight - 0.5 cells below marginTop, the middle of row 0.
    glm::vec2 world(float x, float z) const {
        return {static_cast<float>(marginX) + (x + 0.5f) * static_cast<float>(cell),
                static_cast<float>(marginTop) + (static_cast<float>(mapHeight) - 0.5f - z) * static_cast<float>(cell)};
    }
};

// Moves x past the box, the label and a gap, so calls in a row lay items out from left to right.
// The caller resets x and raises y to start a new line.
void legendItem(PictureCanvas& c, int& x, int y, Rgb color, const std::string& label, int scale, bool outline = false) {
    const int box = 7 * scale;
    c.Fill(x, y, x + box, y + box, color);
    if (outline) c.Frame(x, y, x + box, y + box, kInk);
    x += box + 2 * scale;
    x += c.Text(x, y, label, kText, scale) + 4 * scale;
}

} // namespace

PictureCanvas FloorPicture::Draw(const LevelGenerator& generator, const FloorView& view, const Options& options) {
    // At least 4 pixels a cell keeps s / 4 at 1 or more, so a glass pane always leaves a strip of
    // ground on both sides.
    const int s = std::max(4, options.cellPixels);
    const int w = view.cells.Width(), h = view.cells.Height();
    const int cabin = 4;  // cells kept above and below the map for the elevator cabins
    const int textScale = s >= 12 ? 2 : 1;
    const int lineHeight = (PictureCanvas::kGlyphHeight + 4) * textScale;
    // The top margin holds the title line and, below it, the rows kept for the upper cabin.
    Layout L{s, s, cabin * s + lineHeight + 4, h};
    const int legendTop = L.marginTop + (h + cabin) * s;
    // A narrow floor still gets 180 * textScale pixels, 360 at scale 2, to give the title and
    // legend room.
    const int width = std::max(2 * s + w * s, 60 * 6 * textScale / 2);
    PictureCanvas c(width, legendTop + 5 * lineHeight + s, kBackground);

    // Cells.
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const int px = L.left(x), py = L.top(y);
            const int room = view.room(x, y);
            // Room numbers start at 1, so room 1 takes tint 0, and room 9 wraps round to tint 0
            // again.
            const Rgb ground = room > 0 ? kRoomTints[(room - 1) % std::size(kRoomTints)] : kFloor;
            switch (view.cells(x, y)) {
            case FloorCell::Floor:
            // A prop cell gets only its ground here; the prop's box is drawn later with a small
            // inset, so the ground shows around it.
            case FloorCell::Prop: c.Fill(px, py, px + s, py + s, ground); break;
            case FloorCell::KeptFree:
                c.Fill(px, py, px + s, py + s, ground);
                c.Fill(px + s / 2 - 1, py + s / 2 - 1, px + s / 2 + 1, py + s / 2 + 1, kKeptFree);
                break;
            case FloorCell::Wall: c.Fill(px, py, px + s, py + s, kWall); break;
            case FloorCell::Corner: c.Fill(px, py, px + s, py + s, kCorner); break;
            case FloorCell::GlassV:
                c.Fill(px, py, px + s, py + s, ground);
                c.Fill(px + s / 4, py, px + s - s / 4, py + s, kGlass);
                c.Fill(px + s / 2 - 1, py, px + s / 2 + 1, py + s, kGlassEdge);
                break;
            case FloorCell::GlassH:
                c.Fill(px, py, px + s, py + s, ground);
                c.Fill(px, py + s / 4, px + s, py + s - s / 4, kGlass);
                c.Fill(px, py + s / 2 - 1, px + s, py + s / 2 + 1, kGlassEdge);
                break;
            case FloorCell::Opening: c.Fill(px, py, px + s, py + s, kOpening); break;
            case FloorCell::Entry:
            // The elevator boxes are drawn over these cells later.
            case FloorCell::Exit: c.Fill(px, py, px + s, py + s, kFloor); break;
            }
        }

    // Navigation mesh.
    if (options.drawNavMesh)
        if (const auto* mesh = eng::Engine::find<eng::NavMesh>(); mesh && !mesh->empty()) {
            // The mesh is in world space; taking off the generator's position gives the
            // floor-relative x and z that Layout::world expects. Height is dropped.
            const glm::vec3 origin = generator.transform().position();
            std::vector<glm::vec2> outline;
            mesh->forEachPolygon([&](std::span<const glm::vec3> poly) {
                outline.clear();
                for (const glm::vec3& p : poly) outline.push_back(L.world(p.x - origin.x, p.z - origin.z));
                c.FillConvex(outline, kNav, 0.18f);
                for (size_t i = 0; i < outline.size(); ++i)
                    c.Line(outline[i], outline[(i + 1) % outline.size()], kNav, 0.8f);
            });
        }

    // Props, coloured by their place in the generator's list so a key looks the same on every floor.
    std::map<std::string, Rgb> propColor;
    // The generator's list goes first, null entries and repeated keys skipped, so a colour depends
    // on the list and not on which props this floor happens to have. From the ninth distinct key
    // on, colours repeat.
    for (const auto& t : generator.enviromentData.enviroment)
        if (t && !propColor.count(t->key)) {
            // Read before the emplace, so the new key isn't counted in its own index.
            const size_t i = propColor.size();
            propColor.emplace(t->key, kPropColors[i % std::size(kPropColors)]);
        }
    // Keys missing from the generator's list take the next colours; emplace leaves a key that
    // already has one unchanged.
    for (const auto& p : view.props) propColor.emplace(p.key, kPropColors[propColor.size() % std::size(kPropColors)]);
    for (const auto& p : view.props) {
        // The corner is the footprint's top left in the picture, since it runs toward -z. A prop
        // with corner y 5 and size y 2 covers rows 5 and 4, so its lower edge is the top of row 3,
        // less the inset of 2 pixels.
        const int x0 = L.left(p.corner.x) + 2, y0 = L.top(p.corner.y) + 2;
        const int x1 = L.left(p.corner.x + p.size.x) - 2, y1 = L.top(p.corner.y - p.size.y) - 2;
        c.Fill(x0, y0, x1, y1, propColor[p.key]);
        c.Frame(x0, y0, x1, y1, kInk);
        const std::string letter(1, FloorMapText::PropLetter(view, p.key));
        const int ts = s >= 14 ? 2 : 1;
        c.Text((x0 + x1) / 2 - 2 * ts, (y0 + y1) / 2 - 3 * ts - (ts - 1), letter, kText, ts);
    }

    // Room numbers, over what stands in the room.
    for (size_t i = 0; i < view.rooms.size(); ++i) {
        const auto& r = view.rooms[i];
        // The number is index + 1, the same value view.room stores for the room's cells.
        const std::string label = "R" + std::to_string(i + 1);
        // max is exclusive, so the room's top row is max.y - 1.
        const int px = L.left(r.min.x) + 1, py = L.top(r.max.y - 1) + 1;
        c.Fill(px, py, px + PictureCanvas::TextWidth(label) + 1, py + PictureCanvas::kGlyphHeight + 2, kInk, 0.55f);
        c.Text(px + 1, py + 1, label, kText, 1);
    }

    // Elevators: the cabin outside the gap it opens onto.
    auto elevator = [&](const std::vector<glm::ivec2>& gap, bool entry) {
        // FloorView::Of leaves the list empty when the elevator has no entry point or isn't
        // placed.
        if (gap.empty()) return;
        int x0 = gap.front().x, x1 = gap.front().x;
        for (const auto& g : gap) x0 = std::min(x0, g.x), x1 = std::max(x1, g.x);
        // The gap's cells all lie in one row, so the first one's y serves for the whole gap.
        const int y = gap.front().y;
        const int px0 = L.left(x0), px1 = L.left(x1 + 1);
        // Both boxes include the gap's own row; the entry's extends down the picture from there
        // and the exit's extends up.
        const int py0 = entry ? L.top(y) : L.top(y + 3), py1 = entry ? L.top(y - 3) : L.top(y) + s;
        const Rgb color = entry ? kEntry : kExit;
        c.Fill(px0, py0, px1, py1, color);
        c.Frame(px0, py0, px1, py1, kInk, 2);
        const std::string label = entry ? "IN" : "OUT";
        const int ts = textScale;
        c.Text((px0 + px1 - PictureCanvas::TextWidth(label, ts)) / 2, (py0 + py1) / 2 - 3 * ts, label, kText, ts);
    };
    elevator(view.entryCells, true);
    elevator(view.exitCells, false);

    // Title and legend.
    const auto& opts = generator.options();
    std::string title = "SEED " + std::to_string(opts ? opts->seed : 0) + "  FLOOR " +
                        std::to_string(opts ? opts->floor : 0) + (opts && opts->isFinalFloor ? " (FINAL)" : "") +
                        "  ROOMS " + std::to_string(view.rooms.size()) + "  PROPS " + std::to_string(view.props.size());
    c.Text(s, 4, title, kText, textScale);

    int y = legendTop + s / 2;
    int x = s;
    legendItem(c, x, y, kWall, "wall", textScale);
    legendItem(c, x, y, kCorner, "corner", textScale);
    legendItem(c, x, y, kGlass, "glass", textScale);
    legendItem(c, x, y, kOpening, "opening", textScale);
    y += lineHeight, x = s;
    legendItem(c, x, y, kFloor, "corridor", textScale);
    legendItem(c, x, y, kRoomTints[0], "room", textScale);
    legendItem(c, x, y, kKeptFree, "kept free", textScale);
    if (options.drawNavMesh) legendItem(c, x, y, kNav, "nav mesh", textScale);
    y += lineHeight, x = s;
    std::set<std::string> present;
    for (const auto& p : view.props) present.insert(p.key);
    for (const auto& [key, color] : propColor) {
        // propColor also holds listed props that this floor lacks, and the legend leaves those
        // out.
        if (!present.count(key)) continue;
        const std::string label = std::string(1, FloorMapText::PropLetter(view, key)) + " " + key;
        // Wraps before drawing: besides the label, an item needs 7 * textScale for the box and 2 *
        // textScale for the gap after it, which the 10 covers.
        if (x + PictureCanvas::TextWidth(label, textScale) + 10 * textScale > c.Width()) y += lineHeight, x = s;
        legendItem(c, x, y, color, label, textScale, true);
    }
    return c;
}

bool FloorPicture::Write(const LevelGenerator& generator, const FloorView& view, const std::string& path,
                         const Options& options) {
    return Draw(generator, view, options).WritePng(path);
}

} // namespace game
