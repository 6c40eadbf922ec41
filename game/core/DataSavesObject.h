#pragma once
// One saved record of type T bound to one file: "data_" + T's simple name + ".dat", or the given
// data name + ".dat". Loading a missing or unreadable file replaces the record with a fresh one and
// writes it at once; an unreadable file is first kept beside it as name + ".bad" (then ".bad.2", ...).
// A temporary file left by a killed save is removed once the file loads, and kept for recovery when
// it is whole and the file is not.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Recovery.h"
#include "game/core/DataSavesStatic.h"

namespace game {

template <eng::nrbf::Record T>
class DataSavesObject {
public:
    explicit DataSavesObject(const std::string& dataName = {})
        : filesaveName_((dataName.empty() ? "data_" + std::string(eng::nrbf::simpleName(T::nrbfType)) : dataName) + ".dat") {}
    virtual ~DataSavesObject() = default;

    const std::string& filesaveName() const { return filesaveName_; }
    // The record; empty until the first Load() or Reset().
    const std::shared_ptr<T>& Data() const { return _data; }

    // Writes the record to its file; a failure is logged by the writer and not reported here.
    virtual void Save() { DataSavesStatic::SaveSerrialize(filesaveName_, _data); }

    virtual void Load() {
        const bool loaded = DataSavesStatic::LoadSerrialize(filesaveName_, _data);
        if (!loaded && eng::Files::exists(filesaveName_)) keepUnreadable();
        eng::Recovery::settleTemporary(filesaveName_, loaded, [](const std::vector<uint8_t>& bytes) {
            return DataSavesStatic::IsWhole<T>(bytes);
        });
        if (!loaded) Reset();
    }

    virtual void Reset() {
        _data = std::make_shared<T>();
        Save();
    }

private:
    // The progress in an unreadable file may still be recovered by hand; keep it before replacing it.
    void keepUnreadable() {
        std::string keptAs;
        const eng::Files::Result moved = eng::Files::moveAside(filesaveName_, &keptAs);
        if (moved) eng::Log::warning("Kept unreadable saves as " + keptAs);
        else eng::Log::error("Cannot keep unreadable saves " + filesaveName_ + ": " + moved.message);
    }

    std::string filesaveName_;
    std::shared_ptr<T> _data;
};

} // namespace game
