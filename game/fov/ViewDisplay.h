#pragma once
// Draws a view cone: turns the generator's vertex buffer into a triangle fan on the cone object,
// sets the cone material's parameters, and fills the cone with the alarm colour as the detector's
// value rises. Owned by its generator; switches at two priorities, so a low-priority switch-on never
// undoes a high-priority switch-off.
#include <memory>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Material.h"
#include "engine/scene/Handle.h"

namespace eng {
class Mesh;
class MeshFilter;
class MeshRenderer;
class Object;
} // namespace eng

namespace game {

class MainFOVGeneratorBase;
class ObjectDetectorBase;

class ViewDisplay {
public:
    struct MaterialOptions {
        bool redefine = false;
        glm::u8vec4 mainColor{255, 255, 255, 255};
        glm::u8vec4 alarmColor{255, 0, 0, 255};
        float alpha = 0.5f;
        float glow = 1.0f;
        float cutout = 0.0f;
        int renderQueue = 0;
    };

    ViewDisplay(MainFOVGeneratorBase& generator, ObjectDetectorBase* detector, const MaterialOptions& options);
    ~ViewDisplay();
    ViewDisplay(const ViewDisplay&) = delete;
    ViewDisplay& operator=(const ViewDisplay&) = delete;

    bool ViewDisplayIsEnabled() const { return viewDisplayIsEnabled; }
    void SetViewDisplayIsEnabled(bool value) { viewDisplayIsEnabled = value; }

    // Returns whether the display is now on.
    bool EnableDisplay(bool highPriorityOn);
    void DisableDisplay(bool highPriorityOff);
    void DrawMesh(const std::vector<glm::vec3>& vertices, bool forceCreate);

    void WhenViewingDistanceWasChanged(float distance);
    void WhenAlarmDistanceWasChanged(float value);

    // Finds no material; the cone material is scene data.
    static std::shared_ptr<eng::Material> AutoSearchViewMaterials() { return nullptr; }

    eng::Mesh* ViewMesh() const;
    eng::MeshRenderer* Renderer() const { return viewMeshRenderer.get(); }
    const std::vector<glm::vec2>& FieldOfViewUVs() const { return fieldOfViewUVs; }
    float CutoutOnStart() const { return cutoutOnStart; }

private:
    void CreateNewMesh(const std::vector<glm::vec3>& vertices);
    void UpdateMesh(const std::vector<glm::vec3>& vertices);
    void SetUVs(const std::vector<glm::vec3>& vertices);
    eng::Material* ConeMaterial() const;

    MainFOVGeneratorBase& parentFOVGenerator;
    eng::Handle<ObjectDetectorBase> objectDetector;
    eng::Handle<eng::Object> coneObject;
    eng::Handle<eng::MeshFilter> viewMeshFilter;
    eng::Handle<eng::MeshRenderer> viewMeshRenderer;
    std::vector<glm::vec2> fieldOfViewUVs;
    std::vector<int32_t> triangles;
    bool viewDisplayIsEnabled = false;
    bool turnOffHighPriority = false;
    bool meshIsCreated = false;
    float cutoutOnStart = 0.0f;
    bool is2D = false;
};

} // namespace game
