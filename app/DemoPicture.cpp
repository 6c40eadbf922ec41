/*
 * Paints the live scene as a flat map by projecting world points onto the plane that the current
 * example's camera looks at. One projection object, built from that camera, is passed to each
 * drawing step, so all layers share a scale and centre. The steps find their objects through the
 * scene singleton rather than through the changer, which only supplies the example number and
 * camera. The scene must therefore still be loaded and already stepped when a picture is asked
 * for.
 */
#include "app/DemoPicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/fov/DetectableObject.h"
#include "game/fov/MainFOVGeneratorBase.h"
#include "game/fov/ObjectDetectorBase.h"
#include "game/fov/TranslucentObject.h"
#include "game/fov/ViewDisplay.h"
#include "game/fov/demo/CameraChanger.h"
#include "game/fov/demo/ConeTriggers.h"
#include "game/fov/demo/LightTriggers.h"

namespace spyapp {

using game::PictureCanvas;
using game::Rgb;

namespace {

// The map is a square of 720 pixels under a 40 pixel header. It shows 12 world units to each side
// of the camera, so 24 units span 720 pixels, or 30 pixels a unit.
constexpr int kSize = 720;
constexpr int kHeader = 40;
constexpr float kHalfView = 12.0f;

const Rgb kBackground{235, 235, 228}, kWall{60, 62, 72}, kGlass{120, 185, 240}, kCone{255, 205, 60},
    kAlarm{230, 40, 30}, kGuard{40, 70, 200}, kTarget{30, 160, 60}, kSpotted{220, 30, 30}, kLine{200, 0, 0},
    kShadow{70, 40, 110}, kLight{255, 240, 120}, kWiden{80, 190, 120}, kText{20, 20, 20};

// World to picture: the plane the example's camera looks at, centred on the camera.
class View {
public:
    // A camera that points clearly downwards selects the x-z plane, any other the x-y plane. Keep
    // top_ declared before center_: Plane reads top_ while center_ is being initialised.
    explicit View(const eng::Transform& camera)
        : top_(camera.forward().y < -0.5f), center_(Plane(camera.position())) {}
    glm::vec2 Plane(glm::vec3 p) const { return top_ ? glm::vec2(p.x, p.z) : glm::vec2(p.x, p.y); }
    // The camera's own position lands on (360, 400), and a point 12 units right and 12 up on (720,
    // 40). The vertical axis is flipped because picture rows count downwards. Nothing is clamped,
    // so points out of view give pixels off the map.
    glm::vec2 Pixel(glm::vec3 world) const {
        const glm::vec2 q = (Plane(world) - center_ + kHalfView) / (2.0f * kHalfView);
        return {q.x * kSize, kHeader + (1.0f - q.y) * kSize};
    }
    bool Top() const { return top_; }

private:
    bool top_;
    glm::vec2 center_;
};

// The convex outline of points (monotone chain), for boxes seen through the plane.
std::vector<glm::vec2> Hull(std::vector<glm::vec2> p) {
    std::sort(p.begin(), p.end(), [](glm::vec2 a, glm::vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (p.size() < 3) return p;
    auto cross = [](glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<glm::vec2> h(2 * p.size());
    size_t k = 0;
    // Builds one side of the outline from left to right. The last kept point is dropped while it
    // makes no strict turn, which also removes collinear and repeated points.
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    // Comes back from right to left for the other side. The limit t stops this pass from removing
    // points of the finished first side.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
        h[k++] = p[i - 1];
    }
    // The way back ends on the starting point again, so that repeated last entry is cut off.
    h.resize(k - 1);
    return h;
}

std::vector<glm::vec2> BoxOutline(const View& view, const eng::Transform& t, glm::vec3 center, glm::vec3 size) {
    std::vector<glm::vec2> corners;
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i choose the side on each axis: i = 5 (binary 101) gives +x, -y,
        // +z. Each corner goes through the object's transform on its own, so a turned box keeps
        // its slant.
        const glm::vec3 s((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        corners.push_back(view.Pixel(t.transformPoint(center + s * size)));
    }
    return Hull(std::move(corners));
}

// Blends each channel from a to b, with t held to 0..1. Halfway from kCone (255, 205, 60) to
// kAlarm (230, 40, 30) rounds to (243, 123, 45).
Rgb Mix(Rgb a, Rgb b, float t) {
    auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * std::clamp(t, 0.0f, 1.0f))); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// Triggers are drawn faintly, and only the kinds tested here; others are skipped. Solid detectable
// objects are left out because DrawUnits marks them. The tests run in order, so a box with several
// of these components takes the first match.
void DrawColliders(PictureCanvas& canvas, const View& view) {
    for (eng::BoxCollider* box : eng::Scene::instance().findObjectsOfType<eng::BoxCollider>()) {
        const eng::Object& o = box->object();
        Rgb color = kWall;
        float alpha = 1.0f;
        if (box->isTrigger()) {
            alpha = 0.3f;
            if (o.getComponent<game::ShadowTrigger>()) color = kShadow;
            else if (o.getComponent<game::LightTrigger>()) color = kLight;
            else if (o.getComponent<game::ScanerTrigger>() || o.getComponent<game::SeeDistanceTrigger>()) color = kWiden;
            else continue;
        } else if (o.getComponent<game::TranslucentObject>()) {
            color = kGlass;
        } else if (o.getComponent<game::DetectableObject>()) {
            continue;
        }
        const auto outline = BoxOutline(view, o.transform(), box->center(), box->size());
        canvas.FillConvex(outline, color, alpha);
    }
    for (eng::BoxCollider2D* box : eng::Scene::instance().findObjectsOfType<eng::BoxCollider2D>()) {
        const glm::vec2 s = box->size();
        // A 2D box is treated as a 3D one without depth: its eight corners coincide in pairs, and
        // the hull drops the repeats.
        const auto outline = BoxOutline(view, box->transform(), glm::vec3(box->offset(), 0.0f), glm::vec3(s, 0.0f));
        canvas.FillConvex(outline, kWall, 1.0f);
    }
}

// The cone's triangles into one mask, then blended once, so that shared edges show no seams.
void DrawCone(PictureCanvas& canvas, const View& view, const game::MainFOVGeneratorBase& gen) {
    const game::ViewDisplay* display = gen.Display();
    const eng::Mesh* mesh = display ? display->ViewMesh() : nullptr;
    if (!mesh || !gen.ViewDisplayIsEnabled()) return;
    const eng::Transform& cone = gen.FieldOfViewObject().transform();
    std::vector<glm::vec2> px;
    for (const glm::vec3& v : mesh->vertices()) px.push_back(view.Pixel(cone.transformPoint(v)));
    std::vector<uint8_t> mask(static_cast<size_t>(canvas.Width()) * canvas.Height(), 0);
    const auto& tris = mesh->triangles();
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const glm::vec2 a = px[static_cast<size_t>(tris[i])], b = px[static_cast<size_t>(tris[i + 1])],
                        c = px[static_cast<size_t>(tris[i + 2])];
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        // With all three corners on one point every edge value would be zero, and the sign test
        // below would accept each pixel it tried.
        if (std::fabs(area) < 1e-6f) continue;
        // Clipping the bounding box to the canvas keeps the mask index in range; a triangle far
        // outside leaves an empty range.
        const int x0 = std::max(0, static_cast<int>(std::min({a.x, b.x, c.x})));
        const int x1 = std::min(canvas.Width() - 1, static_cast<int>(std::max({a.x, b.x, c.x})));
        const int y0 = std::max(0, static_cast<int>(std::min({a.y, b.y, c.y})));
        const int y1 = std::min(canvas.Height() - 1, static_cast<int>(std::max({a.y, b.y, c.y})));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const glm::vec2 p(x + 0.5f, y + 0.5f);
                const float w0 = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
                const float w1 = (c.x - b.x) * (p.y - b.y) - (c.y - b.y) * (p.x - b.x);
                const float w2 = (a.x - c.x) * (p.y - c.y) - (a.y - c.y) * (p.x - c.x);
                // Equal signs against all three edges mean inside, whichever way the triangle
                // winds. Zero counts as inside, so neighbours sharing an edge leave no gap between
                // them.
                if ((w0 >= 0 && w1 >= 0 && w2 >= 0) || (w0 <= 0 && w1 <= 0 && w2 <= 0))
                    mask[static_cast<size_t>(y) * canvas.Width() + x] = 1;
            }
    }
    const game::ObjectDetectorBase* detector = gen.Detector();
    // The cone's colour shifts towards red as the detection value rises; without a detector it
    // stays at the plain cone colour.
    const Rgb color = Mix(kCone, kAlarm, detector ? detector->DetectionValue() : 0.0f);
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x)
            if (mask[static_cast<size_t>(y) * canvas.Width() + x]) canvas.Fill(x, y, x + 1, y + 1, color, 0.5f);
}

// Marks a square of 2r + 1 pixels a side around p, so r = 6 gives 13.
void Dot(PictureCanvas& canvas, glm::vec2 p, int r, Rgb color) {
    canvas.Fill(static_cast<int>(p.x) - r, static_cast<int>(p.y) - r, static_cast<int>(p.x) + r + 1,
                static_cast<int>(p.y) + r + 1, color);
}

void DrawUnits(PictureCanvas& canvas, const View& view) {
    for (game::MainFOVGeneratorBase* gen : eng::Scene::instance().findObjectsOfType<game::MainFOVGeneratorBase>()) {
        if (!gen->ViewDisplayIsEnabled()) continue;
        const eng::Transform& vp = gen->ViewPoint();
        const glm::vec2 p = view.Pixel(vp.position());
        Dot(canvas, p, 6, kGuard);
        // From the side, a guard faces along its right axis, reversed when flipped. The pointer is
        // 0.8 units long, at most 24 pixels on the map.
        glm::vec3 ahead = view.Top() ? vp.forward() : vp.right() * (gen->Flip() ? -1.0f : 1.0f);
        canvas.Line(p, view.Pixel(vp.position() + ahead * 0.8f), kGuard);
    }
    for (game::DetectableObject* t : eng::Scene::instance().findObjectsOfType<game::DetectableObject>()) {
        const bool spotted = t->ThisDetectionState() == game::DetectableObject::DetectionState::IsSpotted;
        Dot(canvas, view.Pixel(t->transform().position()), 7, spotted ? kSpotted : kTarget);
    }
}

void DrawLines(PictureCanvas& canvas, const View& view) {
    for (eng::LineRenderer* line : eng::Scene::instance().findObjectsOfType<eng::LineRenderer>()) {
        // At least two points are needed, since the first one only starts the stroke.
        if (!line->enabled() || line->positionCount() < 2) continue;
        const std::vector<glm::vec3> points = line->worldPositions();
        glm::vec2 from = view.Pixel(points.front());
        for (size_t i = 1; i < points.size(); ++i) {
            const glm::vec2 to = view.Pixel(points[i]);
            // Three copies, each a pixel further across, thicken the stroke.
            for (int d = -1; d <= 1; ++d) canvas.Line(from + glm::vec2(d, 0), to + glm::vec2(d, 0), kLine);
            from = to;
        }
    }
}

} // namespace

// Later layers cover earlier ones: boxes, cones, detection lines, then unit marks. The header is
// wiped after them, so that nothing spilling above the map runs through the title. Without a
// current example or its camera, the result is a plain background.
PictureCanvas DemoPicture::Draw(const game::CameraChanger& changer, float seconds) {
    PictureCanvas canvas(kSize, kSize + kHeader + 24, kBackground);
    const int n = changer.CurrentExample();
    const eng::Camera* camera = n >= 0 ? changer.examples[static_cast<size_t>(n)].ExampleCamera() : nullptr;
    if (!camera) return canvas;
    const View view(camera->transform());
    DrawColliders(canvas, view);
    for (game::MainFOVGeneratorBase* gen : eng::Scene::instance().findObjectsOfType<game::MainFOVGeneratorBase>())
        DrawCone(canvas, view, *gen);
    DrawLines(canvas, view);
    DrawUnits(canvas, view);
    canvas.Fill(0, 0, kSize, kHeader, kBackground);
    // The title counts from 1 while the option counts from 0, so example 0 reads as #1.
    canvas.Text(12, 12, eng::format("Example #{0} after {1} s ({2})", n + 1, seconds, view.Top() ? "from above" : "from the side"),
                kText, 2);
    const int y = kSize + kHeader + 6;
    int x = 12;
    const struct {
        Rgb color;
        const char* name;
    } legend[] = {{kWall, "wall"}, {kGlass, "glass"}, {kCone, "cone"}, {kGuard, "guard"}, {kTarget, "target"},
                  {kSpotted, "spotted"}, {kLine, "line"}, {kShadow, "shadow"}, {kLight, "light"}, {kWiden, "cone trigger"}};
    for (const auto& item : legend) {
        canvas.Fill(x, y, x + 12, y + 12, item.color);
        // Moves on by the swatch and its gap (16), the amount Text returns for the name, and 10
        // more, so entries follow one another whatever their length.
        x += 16 + canvas.Text(x + 16, y + 3, item.name, kText) + 10;
    }
    return canvas;
}

bool DemoPicture::Write(const game::CameraChanger& changer, float seconds, const std::string& path) {
    return Draw(changer, seconds).WritePng(path);
}

} // namespace spyapp
