/*
 * Keeps the cone's mesh and material in step with its generator and detector. The constructor
 * finds or adds the filter and renderer, prepares the material and subscribes to both sources.
 * After that, DrawMesh receives the vertices and either rebuilds the whole mesh or only moves its
 * points, depending on meshIsCreated. Two event handlers adjust the material between draws, the
 * alarm fill from the detector's value and the cutout from the generator's ray density.
 */
#include "game/fov/ViewDisplay.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "game/fov/MainFOVGenerator2D.h"
#include "game/fov/MainFOVGeneratorBase.h"
#include "game/fov/ObjectDetectorBase.h"

namespace game {

namespace {
// Maps byte channels to the range 0 to 1: 255 becomes 1.0 and 51 becomes 0.2.
eng::Color toColor(glm::u8vec4 c) {
    return {static_cast<float>(c.x) / 255.0f, static_cast<float>(c.y) / 255.0f, static_cast<float>(c.z) / 255.0f,
            static_cast<float>(c.w) / 255.0f};
}
} // namespace

ViewDisplay::ViewDisplay(MainFOVGeneratorBase& generator, ObjectDetectorBase* detector,
                         const MaterialOptions& options)
    : parentFOVGenerator(generator) {
    eng::Object& cone = generator.FieldOfViewObject();
    coneObject = eng::Handle<eng::Object>(&cone, cone.lifeToken());
    cone.transform().setLocalScale(glm::vec3(1.0f));
    generator.ViewingDistanceWasChangedEvent.add(this, &ViewDisplay::WhenViewingDistanceWasChanged);
    eng::MeshFilter* filter = cone.getComponent<eng::MeshFilter>();
    // Existing components are reused, so building a display again for the same cone adds no second
    // filter or renderer.
    if (!filter) filter = &cone.addComponent<eng::MeshFilter>();
    eng::MeshRenderer* renderer = cone.getComponent<eng::MeshRenderer>();
    if (!renderer) renderer = &cone.addComponent<eng::MeshRenderer>();
    viewMeshFilter = filter;
    viewMeshRenderer = renderer;
    renderer->setShadowCastingMode(eng::ShadowCastingMode::Off);

    renderer->setSharedMaterial(generator.FieldOfViewMaterial);
    if (eng::Material* m = renderer->material()) {
        if (options.redefine) {
            m->setColor("_Main_Color", toColor(options.mainColor));
            m->setColor("_Alarm_Color", toColor(options.alarmColor));
            m->setFloat("_Alpha", options.alpha);
            m->setFloat("_Glow", options.glow);
            m->setFloat("_Cutout", options.cutout);
            // The option is an offset, so 5 gives queue 3005, while 0 leaves the material's own
            // queue alone.
            if (options.renderQueue != 0) m->setRenderQueue(3000 + options.renderQueue);
        }
        // Read after the options are applied, so that a redefined cutout becomes the base value
        // that later distance changes scale from.
        if (m->hasProperty("_Cutout")) cutoutOnStart = m->getFloat("_Cutout");
    }

    if (detector) {
        objectDetector = detector;
        detector->DetectionValueChangedEvent.add(this, &ViewDisplay::WhenAlarmDistanceWasChanged);
    }
    is2D = dynamic_cast<MainFOVGenerator2D*>(&generator) != nullptr;
}

// Both events hold this object's address, so they must let go of it here. The detector may already
// be gone and is reached through its handle; the generator is a plain reference and has to outlive
// the display.
ViewDisplay::~ViewDisplay() {
    if (ObjectDetectorBase* d = objectDetector.get())
        d->DetectionValueChangedEvent.remove(this, &ViewDisplay::WhenAlarmDistanceWasChanged);
    parentFOVGenerator.ViewingDistanceWasChangedEvent.remove(this, &ViewDisplay::WhenViewingDistanceWasChanged);
}

eng::Mesh* ViewDisplay::ViewMesh() const {
    eng::MeshFilter* f = viewMeshFilter.get();
    return f ? &f->mesh() : nullptr;
}

eng::Material* ViewDisplay::ConeMaterial() const {
    eng::MeshRenderer* r = viewMeshRenderer.get();
    return r ? r->material() : nullptr;
}

bool ViewDisplay::EnableDisplay(bool highPriorityOn) {
    if (turnOffHighPriority && !highPriorityOn) return false;
    viewDisplayIsEnabled = true;
    turnOffHighPriority = false;
    // Forces a full rebuild at the next draw, because DisableDisplay left a mesh of just three
    // points whose triangles don't fit a real cone.
    meshIsCreated = false;
    return true;
}

void ViewDisplay::DisableDisplay(bool highPriorityOff) {
    // Three points at the origin form a triangle without area, so the cone vanishes while its
    // object and renderer stay as they are.
    if (viewDisplayIsEnabled) CreateNewMesh(std::vector<glm::vec3>(3, glm::vec3(0.0f)));
    viewDisplayIsEnabled = false;
    if (highPriorityOff) turnOffHighPriority = true;
}

// The update path keeps the old triangles and normals, so a caller whose vertex count has changed
// must pass forceCreate.
void ViewDisplay::DrawMesh(const std::vector<glm::vec3>& vertices, bool forceCreate) {
    if (!viewDisplayIsEnabled) return;
    if (!meshIsCreated || forceCreate)
        CreateNewMesh(vertices);
    else
        UpdateMesh(vertices);
}

void ViewDisplay::CreateNewMesh(const std::vector<glm::vec3>& vertices) {
    eng::Mesh* mesh = ViewMesh();
    if (!mesh) return;
    mesh->clear();
    mesh->setVertices(vertices);
    const eng::Transform& vp = parentFOVGenerator.ViewPoint();
    mesh->setNormals(std::vector<glm::vec3>(vertices.size(), is2D ? vp.forward() : vp.up()));
    triangles.clear();
    // Vertex 0 is the tip shared by the whole fan: five vertices give (0,1,2), (0,2,3) and
    // (0,3,4). Writing the test as j + 2 keeps the unsigned size from wrapping when there are
    // fewer than two vertices.
    for (size_t j = 0; j + 2 < vertices.size(); ++j) {
        triangles.push_back(0);
        triangles.push_back(static_cast<int32_t>(j + 1));
        triangles.push_back(static_cast<int32_t>(j + 2));
    }
    mesh->setTriangles(triangles);
    SetUVs(vertices);
    meshIsCreated = true;
}

void ViewDisplay::UpdateMesh(const std::vector<glm::vec3>& vertices) {
    eng::Mesh* mesh = ViewMesh();
    if (!mesh) return;
    mesh->setVertices(vertices);
    SetUVs(vertices);
}

void ViewDisplay::SetUVs(const std::vector<glm::vec3>& vertices) {
    const float d = parentFOVGenerator.ViewingDistance();
    fieldOfViewUVs.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec3& v = vertices[i];
        // Positions are scaled by the viewing distance: at distance 10, a 3D point (6, 0, 8) gets
        // (0.6, 0.8), so a point at full reach lies on the unit circle.
        fieldOfViewUVs[i] = i == 0 ? glm::vec2(0.0f) : glm::vec2(v.x / d, (is2D ? v.y : v.z) / d);
    }
    if (eng::Mesh* mesh = ViewMesh()) mesh->setUVs(fieldOfViewUVs);
}

void ViewDisplay::WhenAlarmDistanceWasChanged(float value) {
    eng::Material* m = ConeMaterial();
    if (!m || !m->hasProperty("_Alarm_Distance")) return;
    const float v = std::clamp(value, 0.0f, 1.0f);
    const float c = m->hasProperty("_Cutout") ? m->getFloat("_Cutout") : 0.0f;
    // The fill starts at the cutout instead of the tip. With a cutout of 0.2, a value of 0.5 gives
    // 0.602 and a value of 1 gives 1.004, just past the rim. Zero is a separate case, since the
    // formula would return the cutout itself.
    m->setFloat("_Alarm_Distance", v == 0.0f ? 0.0f : c + v * 1.005f * (1.0f - c));
}

void ViewDisplay::WhenViewingDistanceWasChanged(float) {
    eng::Material* m = ConeMaterial();
    // Scales from the stored starting cutout, not the current one, so repeated changes don't
    // compound: 0.2 at density 2 gives 0.1 however often this runs.
    if (m && m->hasProperty("_Cutout")) m->setFloat("_Cutout", cutoutOnStart / parentFOVGenerator.ProportionalRayDensity());
}

} // namespace game
