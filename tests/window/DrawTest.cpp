/*
 * Draws small scenes into a window and reads pixels back to check colliders, meshes, interface
 * images, text and screenshots. Tests build their objects, step one frame, draw, and then sample
 * with at(), whose rows count down from the top while canvas and screen positions count up from
 * the bottom. Projection links the two worlds by giving the pixel where a world point should
 * appear. The expected pixel numbers rest on a window of 200 x 400.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/window/Projection.h"
#include "engine/UiFixtures.h"
#include "window/WindowFixture.h"

using windowtest::Rgba;

namespace {

class DrawTest : public windowtest::WindowTest {
protected:
    // A camera 10 m above the origin looking straight down, +x to the right, +z up the screen.
    eng::Camera& topCamera(bool orthographic = false) {
        eng::Object& o = eng::createObject("Camera");
        // Camera::main() is used by the tests below to find this camera again.
        o.setTag(eng::Camera::kMainCameraTag);
        o.transform().setPosition({0, 10, 0});
        o.transform().setEulerAngles({90, 0, 0});
        auto& camera = o.addComponent<eng::Camera>();
        camera.orthographic = orthographic;
        // Black is what isBackground() looks for, so changing this colour breaks the checks for
        // empty places.
        camera.backgroundColor = {0, 0, 0, 1};
        return camera;
    }
    // The object gets a collider and no mesh or renderer; the collider alone is what makes it
    // visible in these tests.
    eng::BoxCollider& box(glm::vec3 at, glm::vec3 size, int layer = 0) {
        eng::Object& o = eng::createObject("Box");
        o.setLayer(layer);
        o.transform().setPosition(at);
        auto& c = o.addComponent<eng::BoxCollider>();
        c.setSize(size);
        return c;
    }
    static bool isBackground(Rgba p) { return p.r == 0 && p.g == 0 && p.b == 0; }
};

} // namespace

TEST_F(DrawTest, TheProjectionMatchesTheCamerasScreenMapping) {
    for (bool orthographic : {false, true}) {
        eng::Camera& camera = topCamera(orthographic);
        // Tilting about two axes makes all three world coordinates affect the result, so a swapped
        // or mirrored axis cannot go unnoticed.
        camera.transform().setEulerAngles({70, 30, 0});
        const eng::window::Projection p(camera, width, height);
        for (glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(3, 1, -2), glm::vec3(-4, 0.5f, 5)}) {
            glm::vec3 ours;
            ASSERT_TRUE(p.project(world, ours));
            const glm::vec3 screen = camera.worldToScreenPoint(world);
            EXPECT_NEAR(ours.x, screen.x * width / eng::Screen::width(), 1e-3);
            // Flips the y axis and scales from screen to window size: a screen y of 0 is the
            // bottom edge and becomes height, here 400.
            EXPECT_NEAR(ours.y, (eng::Screen::height() - screen.y) * height / eng::Screen::height(), 1e-3);
            EXPECT_NEAR(ours.z, screen.z, 1e-4);
        }
        // Removed at once, since no frame runs before the next pass creates another camera with
        // the main tag.
        eng::destroyImmediate(camera.object());
    }
}

TEST_F(DrawTest, ASolidShowsWhereTheCameraSeesItAndTriggersDoNot) {
    topCamera();
    box({0, 0, 0}, {2, 2, 2});
    eng::BoxCollider& trigger = box({3, 0, 0}, {2, 2, 2});
    trigger.setIsTrigger(true);
    frames(1);
    drawFrame();
    EXPECT_FALSE(isBackground(at(width / 2, height / 2)));
    EXPECT_TRUE(isBackground(at(5, 5)));
    // The trigger's place, right of the box, stays empty.
    glm::vec3 p;
    // The point is the centre of the trigger's top face: the box is centred at y 0 and 2 m high,
    // so its top is at y 1.
    ASSERT_TRUE(eng::window::Projection(*eng::Camera::main(), width, height).project({3, 1, 0}, p));
    EXPECT_TRUE(isBackground(at(static_cast<int>(p.x), static_cast<int>(p.y))));
}

TEST_F(DrawTest, NothingBehindTheCameraOrWithoutOneIsDrawn) {
    box({0, 0, 0}, {2, 2, 2});
    frames(1);
    drawFrame();
    // No camera exists yet, so even the box at the origin adds no triangles.
    EXPECT_EQ(window->scene().trianglesDrawn(), 0u);
    topCamera();
    box({0, 20, 0}, {2, 2, 2});  // above the camera, so behind it
    frames(1);
    drawFrame();
    const size_t one = window->scene().trianglesDrawn();
    EXPECT_GT(one, 0u);
    // A box has six faces of two triangles, 12 in all. Drawing the box behind the camera as well
    // could exceed that, while leaving out hidden faces stays within it.
    EXPECT_LE(one, 12u);
}

TEST_F(DrawTest, AConeMeshIsDrawnInItsMaterialColourOverTheFloor) {
    topCamera();
    // The floor's top lies at y 0 (centre -0.5, half height 0.5). The mesh sits 0.1 above it, so
    // the two surfaces do not compete for the same depth.
    box({0, -0.5f, 0}, {20, 1, 20});
    eng::Object& cone = eng::createObject("Cone");
    auto& filter = cone.addComponent<eng::MeshFilter>();
    auto mesh = std::make_shared<eng::Mesh>("cone");
    const std::vector<glm::vec3> v{{0, 0.1f, 0}, {-2, 0.1f, 4}, {2, 0.1f, 4}};
    mesh->setVertices(v);
    const std::vector<int32_t> t{0, 1, 2};
    mesh->setTriangles(t);
    filter.setSharedMesh(mesh);
    auto material = std::make_shared<eng::Material>("cone");
    material->declareColor("_Main_Color", {1, 0, 0, 1});
    material->declareFloat("_Alpha", 1.0f);
    cone.addComponent<eng::MeshRenderer>().setSharedMaterial(material);
    frames(1);
    drawFrame();
    glm::vec3 p;
    // The triangle widens from a point at z 0 to x -2..2 at z 4, so at z 3 it spans -1.5..1.5 and
    // x 0 is well inside.
    ASSERT_TRUE(eng::window::Projection(*eng::Camera::main(), width, height).project({0, 0.1f, 3}, p));
    const Rgba inside = at(static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_GT(inside.r, 200);
    EXPECT_LT(inside.g, 40);
    // Half transparent: the floor shows through.
    cone.getComponent<eng::MeshRenderer>()->material()->setFloat("_Alpha", 0.5f);
    // Drawn again without stepping a frame, so the new alpha has to be picked up by the draw
    // itself.
    drawFrame();
    const Rgba half = at(static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_LT(half.r, inside.r);
    EXPECT_GT(half.g, 40);
}

TEST_F(DrawTest, ImagesFillTheirRectangleInCanvasOrderAndFade) {
    eng::Canvas& low = uitest::makeCanvas("Low", 0, false);
    eng::Canvas& high = uitest::makeCanvas("High", 5, false);
    // The screen is the window's 200 x 400, from the bottom-left; the scaler sets canvas units.
    const float u = 1.0f / low.scaleFactor();
    auto& red = uitest::makeRect(low.object(), "Red", {0, 0}, {0, 0}, glm::vec2(100, 100) * u, {0, 0})
                    .object()
                    .addComponent<eng::Image>();
    red.color = {1, 0, 0, 1};
    auto& blue = uitest::makeRect(high.object(), "Blue", {0, 0}, glm::vec2(50, 0) * u, glm::vec2(100, 100) * u, {0, 0})
                     .object()
                     .addComponent<eng::Image>();
    blue.color = {0, 0, 1, 1};
    frames(1);
    drawFrame();
    // Red covers columns 0 to 100 and blue 50 to 150, both in the bottom 100 rows, 300 to 400 from
    // the top. Columns 25, 75, 125 and 175 therefore hit red, both, blue and neither; where both
    // lie, the canvas with the higher order wins.
    EXPECT_GT(at(25, 350).r, 200);   // red alone
    EXPECT_GT(at(75, 350).b, 200);   // blue over red
    EXPECT_LT(at(75, 350).r, 40);
    EXPECT_GT(at(125, 350).b, 200);
    EXPECT_LT(at(175, 350).b, 40);

    // Half the fill leaves blue on columns 50 to 100 only, so 75 keeps it and 125 loses it. That
    // is checked once the group's alpha is back at 1.
    blue.setFillAmount(0.5f);
    high.object().addComponent<eng::CanvasGroup>().alpha = 0.0f;
    drawFrame();
    EXPECT_GT(at(75, 350).r, 200);  // the faded canvas shows nothing
    high.object().getComponent<eng::CanvasGroup>()->alpha = 1.0f;
    drawFrame();
    EXPECT_GT(at(75, 350).b, 200);
    EXPECT_LT(at(125, 350).b, 40);  // past the fill
}

TEST_F(DrawTest, TextInksInsideItsRectangleOnTheAlignedSide) {
    eng::Canvas& canvas = uitest::makeCanvas("Canvas", 0, false);
    const float u = 1.0f / canvas.scaleFactor();
    // The rectangle spans the full width and rises from 200 to 260 pixels above the bottom, which
    // is rows 140 to 200 from the top.
    eng::RectTransform& rect =
        uitest::makeRect(canvas.object(), "Label", {0, 0}, glm::vec2(0, 200) * u, glm::vec2(200, 60) * u, {0, 0});
    auto& text = rect.object().addComponent<eng::Text>();
    text.text = "Hi";
    text.fontSize = static_cast<int>(40 * u);
    text.color = {1, 1, 1, 1};
    auto inkColumns = [&](int& minX, int& maxX) {
        drawFrame();
        // Starting values that any inked pixel replaces; maxX stays -1 when nothing is drawn,
        // which the later assertion relies on. The threshold of 128 skips faint edge pixels.
        minX = width;
        maxX = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (at(x, y).r > 128) {
                    EXPECT_TRUE(y >= 140 && y <= 200) << y;  // inside the rectangle's rows
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
    };
    int minX, maxX;
    text.alignment = eng::TextAnchor::MiddleLeft;
    frames(1);
    inkColumns(minX, maxX);
    ASSERT_GE(maxX, 0) << "no ink";
    // The rectangle is as wide as the window, so column 100 is its middle: left-aligned ink must
    // end before it and right-aligned ink must begin after it.
    EXPECT_LT(maxX, 100);
    text.alignment = eng::TextAnchor::MiddleRight;
    inkColumns(minX, maxX);
    EXPECT_GT(minX, 100);
}

TEST_F(DrawTest, AScreenshotIsAPngOfTheWindowsSize) {
    topCamera();
    box({0, 0, 0}, {2, 2, 2});
    frames(1);
    window->draw();
    const auto path = (dir / "shot.png").string();
    std::filesystem::create_directories(dir);
    std::string error;
    ASSERT_TRUE(window->saveScreenshot(path, error)) << error;
    std::ifstream in(path, std::ios::binary);
    // Zeroed so that a short file fails the checks instead of comparing leftover memory.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    EXPECT_EQ(header[1], 'P');
    EXPECT_EQ(header[2], 'N');
    EXPECT_EQ(header[3], 'G');
    // A PNG has an 8-byte signature, then the IHDR chunk's length and name, so width starts at
    // byte 16 and height at byte 20, highest byte first. A height of 400 is stored as 0, 0, 1,
    // 144: 256 + 144.
    const int w = (header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19];
    const int h = (header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23];
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 400);
}
