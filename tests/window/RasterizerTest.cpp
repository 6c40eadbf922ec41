#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/SeededRandom.h"
#include "engine/window/Rasterizer.h"

using eng::Color;
using eng::window::Rasterizer;

namespace {

constexpr uint32_t kBlack = 0xFF000000u;

// Which side of the edge a->b the point lies on, in doubles: the reference for coverage.
double side(glm::vec2 a, glm::vec2 b, double x, double y) {
    return (static_cast<double>(b.x) - a.x) * (y - a.y) - (static_cast<double>(b.y) - a.y) * (x - a.x);
}

// The exact blend of one translucent layer over black.
uint32_t overBlack(uint32_t r, uint32_t g, uint32_t b, uint32_t alpha) {
    return kBlack | ((r * alpha) >> 8) << 16 | ((g * alpha) >> 8) << 8 | ((b * alpha) >> 8);
}

} // namespace

TEST(RasterizerTest, PixelsWhoseCentresLieInsideAreFilledOnAnyTargetWidth) {
    eng::SeededRandom random(11);
    const auto range = [&](float a, float b) { return a + (b - a) * static_cast<float>(random.nextDouble()); };
    for (const auto& [width, height] : {std::pair{37, 23}, std::pair{64, 40}, std::pair{200, 90}}) {
        Rasterizer r;
        r.resize(width, height);
        for (int trial = 0; trial < 40; ++trial) {
            // Corners up to a third past each border, so some triangles are cut by the target.
            glm::vec2 p[3];
            for (auto& q : p)
                q = {range(-width / 3.0f, width * 4 / 3.0f), range(-height / 3.0f, height * 4 / 3.0f)};
            r.clear({0, 0, 0, 1});
            r.fill({p[0], 0.5f}, {p[1], 0.5f}, {p[2], 0.5f}, {1, 1, 1, 1}, true);
            r.finish();
            const double area = side(p[0], p[1], p[2].x, p[2].y);
            if (std::abs(area) < 1.0) continue;
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    const double cx = x + 0.5, cy = y + 0.5;
                    double least = INFINITY;
                    bool inside = true;
                    for (int i = 0; i < 3; ++i) {
                        const glm::vec2 a = p[i], b = p[(i + 1) % 3];
                        const double s = side(a, b, cx, cy) * (area > 0 ? 1 : -1);
                        inside = inside && s > 0;
                        least = std::min(least, std::abs(s) / std::hypot(b.x - a.x, b.y - a.y));
                    }
                    if (least < 1e-3) continue;  // on an edge: either answer is fine
                    const bool filled = r.pixels()[static_cast<size_t>(y) * width + x] != kBlack;
                    ASSERT_EQ(filled, inside) << width << "x" << height << " trial " << trial << " at " << x << "," << y;
                }
        }
    }
}

TEST(RasterizerTest, AFanSharingEdgesBlendsEachPixelOnceWithoutSeams) {
    // A translucent fan around a centre, as a view cone is: every covered pixel is one layer.
    constexpr int kWidth = 61, kHeight = 47;
    Rasterizer r;
    r.resize(kWidth, kHeight);
    r.clear({0, 0, 0, 1});
    const glm::vec2 centre(27.3f, 21.7f);
    constexpr int kWedges = 97;
    for (int i = 0; i < kWedges; ++i) {
        const float a0 = 6.2831853f * i / kWedges, a1 = 6.2831853f * (i + 1) / kWedges;
        const float reach = 18.0f + 9.0f * ((i * 7) % 5);  // ragged, and past the right border
        r.fill({centre, 0.5f}, {centre + reach * glm::vec2(std::cos(a0), std::sin(a0)), 0.5f},
               {centre + reach * glm::vec2(std::cos(a1), std::sin(a1)), 0.5f}, {1.0f, 0.8f, 0.4f, 0.6f}, false);
    }
    // Into a target whose rows are longer than the picture: the padding stays as it was.
    constexpr int kPitch = kWidth + 7;
    std::vector<uint32_t> rows(static_cast<size_t>(kPitch) * kHeight, 0x12345678u);
    r.finish(rows.data(), kPitch);
    const uint32_t alpha = 153;  // 0.6 of 255
    const uint32_t once = overBlack(255, 204, 102, alpha);
    int layered = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const uint32_t p = rows[static_cast<size_t>(y) * kPitch + x];
            ASSERT_TRUE(p == kBlack || p == once) << std::hex << p << " at " << std::dec << x << "," << y;
            layered += p == once;
        }
        for (int x = kWidth; x < kPitch; ++x) ASSERT_EQ(rows[static_cast<size_t>(y) * kPitch + x], 0x12345678u);
    }
    // The inner disc of radius 18 is all covered.
    EXPECT_GT(layered, static_cast<int>(3.14f * 17 * 17));
    // No seam inside the disc.
    for (int y = 8; y < 36; ++y)
        for (int x = 14; x < 41; ++x)
            if (glm::length(glm::vec2(x + 0.5f, y + 0.5f) - centre) < 17.0f) {
                ASSERT_EQ(rows[static_cast<size_t>(y) * kPitch + x], once) << x << "," << y;
            }
}

TEST(RasterizerTest, DepthDecidesWhatShowsWhateverTheOrder) {
    // Keys grow toward the viewer. Cases: which is drawn first, and whether the top one is opaque.
    struct Case {
        float nearKey, farKey;
        bool nearFirst;
        float nearAlpha;
        uint32_t expected;
    };
    const uint32_t red = 0xFFFF0000u, blue = 0xFF0000FFu;
    // Half-transparent red over blue: (255 * 128 + 0 * 127) >> 8 for red, (0 + 255 * 127) >> 8 for blue.
    const uint32_t redOverBlue = kBlack | (127u << 16) | 126u;
    const Case cases[] = {
        {0.9f, 0.1f, true, 1.0f, red},
        {0.9f, 0.1f, false, 1.0f, red},
        {0.9f, 0.1f, false, 128 / 255.0f, redOverBlue},
        {0.9f, 0.1f, true, 128 / 255.0f, blue},  // translucent before the far solid: the solid covers it
    };
    for (const Case& c : cases) {
        Rasterizer r;
        r.resize(40, 40);
        r.clear({0, 0, 0, 1});
        const auto nearOne = [&] {
            r.fill({0, 0, c.nearKey}, {40, 0, c.nearKey}, {0, 40, c.nearKey}, {1, 0, 0, c.nearAlpha}, c.nearAlpha >= 1);
        };
        const auto farOne = [&] { r.fill({0, 0, c.farKey}, {40, 0, c.farKey}, {0, 40, c.farKey}, {0, 0, 1, 1}, true); };
        if (c.nearFirst) {
            nearOne();
            farOne();
        } else {
            farOne();
            nearOne();
        }
        r.finish();
        EXPECT_EQ(r.pixels()[5 * 40 + 5], c.expected) << std::hex << r.pixels()[5 * 40 + 5];
        EXPECT_EQ(r.pixels()[35 * 40 + 35], kBlack);  // past the hypotenuse
    }
}
