#pragma once
// Writes and reads one saved record graph per file in the persistent data directory. A write
// replaces the file atomically (temporary file, then rename), so a failed write keeps the old one.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/nrbf/Codec.h"
#include "game/core/DataSavesRoots.h"
#include "game/core/DataSavesError.h"

namespace game {

class DataSavesStatic {
public:
    // Raised when a save fails with an I/O error.
    static eng::Event<>& OnSavingError();

    // False when there is no record to write or the write failed (logged); the record is unchanged.
    template <eng::nrbf::Record T>
    static bool SaveSerrialize(const std::string& fileName, const std::shared_ptr<T>& data) {
        if (!data) return false;
        return writeFile(fileName, eng::nrbf::write(*data));
    }

    // False when the file is missing (nothing logged), short or corrupt (logged); `data` then keeps its
    // value. Throws SavesError on an I/O error or a record of another type.
    template <eng::nrbf::Record T>
    static bool LoadSerrialize(const std::string& fileName, std::shared_ptr<T>& data) {
        if (!eng::Files::exists(fileName)) return false;
        eng::Log::info("Load " + std::string(eng::nrbf::simpleName(T::nrbfType)) + "...");
        std::vector<uint8_t> bytes;
        readFile(fileName, bytes);
        std::shared_ptr<T> loaded;
        const eng::nrbf::ReadResult result = eng::nrbf::read(bytes, loaded, savedRootTypes());
        if (!finishLoad(fileName, result)) return false;
        data = std::move(loaded);
        return true;
    }

    // Whether the bytes hold one whole readable record of T.
    template <eng::nrbf::Record T>
    static bool IsWhole(const std::vector<uint8_t>& bytes) {
        std::shared_ptr<T> record;
        return static_cast<bool>(eng::nrbf::read(bytes, record, savedRootTypes()));
    }

private:
    struct State : eng::Subsystem {
        eng::Event<> onSavingError;
    };
    static bool writeFile(const std::string& fileName, const std::vector<uint8_t>& bytes);
    static void readFile(const std::string& fileName, std::vector<uint8_t>& bytes);
    // Logs the outcome; true on success, false for unreadable data, throws for the rest.
    static bool finishLoad(const std::string& fileName, const eng::nrbf::ReadResult& result);
};

} // namespace game
