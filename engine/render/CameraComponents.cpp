// The camera, particle and mesh-renderer types designer data can name.
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

ENG_REGISTER_COMPONENT(eng::Camera);
ENG_REGISTER_COMPONENT(eng::ParticleSystem);
ENG_REGISTER_COMPONENT(eng::MeshRenderer);
