#pragma once
// A charge indicator: objects switched on while charging, a fill image and a scaled transform that
// show the charge, and optionally a material swapped in while active.
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class Image;
class Object;
class Renderer;
class Transform;
} // namespace eng

namespace game {

class CastIndicator : public eng::Component {
public:
    void awake() override;

    template <class V>
    void describe(V& v) {
        v("useObjectEnabling", useObjectEnabling);
        v("customObjects", customObjects);
        v("valueImage", valueImage);
        v("valueByScale", valueByScale);
        v("useMaterialChange", useMaterialChange);
        v("renderer", renderer);
        v("activeMaterial", activeMaterial);
    }

    bool useObjectEnabling = true;
    std::vector<eng::Handle<eng::Object>> customObjects;
    eng::Handle<eng::Image> valueImage;
    eng::Handle<eng::Transform> valueByScale;
    bool useMaterialChange = false;
    eng::Handle<eng::Renderer> renderer;
    std::shared_ptr<eng::Material> activeMaterial;
    // The renderer's own material, captured on first use.
    std::shared_ptr<eng::Material> baseMaterial;
};

struct CastIndicatorStatic {
    // Shows or hides the indicator and, with a value, its charge (0 to 1).
    static void Set(CastIndicator* indicator, bool active, std::optional<float> value);
};

} // namespace game
