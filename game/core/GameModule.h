#pragma once
// A game module with a static instance and a saved-data file of its own: preparation makes the
// module its kind's instance and loads its saves, by default from
// "gmod_" + module name + "_" + saves name + ".dat".
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/TypeInfo.h"
#include "game/core/DataSavesObject.h"
#include "game/core/GameModuleBase.h"

namespace game {

template <class TInstance, eng::nrbf::Record TSaves>
class GameModule : public GameModuleBase {
public:
    // The saves holder made by the default GetDataSavesObject().
    class ModuleDataSaves : public DataSavesObject<TSaves> {
    public:
        explicit ModuleDataSaves(const std::string& dataName) : DataSavesObject<TSaves>(dataName) {}
    };

    // The module of this kind that was prepared last, or none.
    static std::shared_ptr<TInstance> instance() { return slot().module.lock(); }
    const std::shared_ptr<DataSavesObject<TSaves>>& saves() const { return saves_; }

    void PreInit() override {
        GameModuleBase::PreInit();
        slot().module = std::static_pointer_cast<TInstance>(shared_from_this());
        saves_ = GetDataSavesObject();
        saves_->Load();
    }

protected:
    virtual std::shared_ptr<DataSavesObject<TSaves>> GetDataSavesObject() {
        return std::make_shared<ModuleDataSaves>("gmod_" + eng::typeInfoOf<TInstance>().name + "_" +
                                                 std::string(eng::nrbf::simpleName(TSaves::nrbfType)));
    }

private:
    // Per module kind; an engine subsystem, so a fresh engine starts without one.
    struct Slot : eng::Subsystem {
        std::weak_ptr<TInstance> module;
    };
    static Slot& slot() { return eng::Engine::get<Slot>(); }

    std::shared_ptr<DataSavesObject<TSaves>> saves_;
};

} // namespace game
