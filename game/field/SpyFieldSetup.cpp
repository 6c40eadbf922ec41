/*
 * Builds a ready field under a new root object. The floor generator is created and parented to
 * that root, the unit and decal templates are looked up by name, and the data file then fills in
 * the rest. A template that cannot be found stops the whole assembly with an exception.
 */
#include "game/field/SpyFieldSetup.h"

#include "engine/data/Assets.h"
#include "engine/data/DataError.h"
#include "engine/scene/Scene.h"
#include "game/field/SpyFieldData.h"
#include "game/level/LevelAssets.h"
#include "game/level/LevelGenerator.h"
#include "game/units/Avatar.h"
#include "game/units/DecalShotEffect.h"
#include "game/units/Unit.h"

namespace game::SpyFieldSetup {

namespace {
template <class T>
eng::Handle<T> templateOf(const char* name) {
    T* t = eng::Assets::instance().findTemplate<T>(name);
    // The error names the field data file and the template, so a missing one shows up at setup and
    // not at the first spawn.
    if (!t) throw eng::DataError(kFieldData, "SpyField", name, std::string("no template '") + name + "'");
    return eng::Handle<T>(*t);
}
} // namespace

SpyField& Create(const UnitsData& units, const std::map<std::string, std::shared_ptr<DropItemConfig>>& drops) {
    auto& root = eng::createObject("SpyField");
    SpyField& field = root.addComponent<SpyField>();
    LevelGenerator& generator = LevelAssets::CreateFloor();
    generator.object().setParent(&root);
    field.levelGenerator = eng::Handle<LevelGenerator>(generator);
    field.unitPrefab = templateOf<Unit>("Guard");
    field.unitPlayerPrefab = templateOf<Unit>("Player");
    field.unitPlayerAvatar = templateOf<Avatar>("PlayerAvatar");
    field.unitsSetupConfig = units.setup;
    field.decalPrefab_ = templateOf<DecalShotEffect>("ShotDecal");
    // Shares the unit data and drop kinds with the caller, and its errors pass straight through to
    // that caller.
    SpyFieldData::Apply(field, kFieldData, units, drops);
    return field;
}

} // namespace game::SpyFieldSetup
