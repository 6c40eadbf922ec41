/*
 * Does the file work behind the save and load templates and sorts their failures. A failed write
 * is logged, raised on the saving-error event and returned as false; a failed read throws, while
 * undecodable content returns false so the caller can start a fresh record.
 */
#include "game/core/DataSavesStatic.h"

#include "engine/core/Utf8.h"

namespace game {

eng::Event<>& DataSavesStatic::OnSavingError() { return eng::Engine::get<State>().onSavingError; }

bool DataSavesStatic::writeFile(const std::string& fileName, const std::vector<uint8_t>& bytes) {
    const eng::Files::Result result = eng::Files::writeAll(fileName, bytes);
    if (result) return true;
    eng::Log::error("CATCH SAVE EXCEPTION on " + fileName + ": " + result.message);
    OnSavingError().raise();
    return false;
}

void DataSavesStatic::readFile(const std::string& fileName, std::vector<uint8_t>& bytes) {
    const eng::Files::Result result = eng::Files::readAll(fileName, bytes);
    if (!result) throw SavesError(result.message);
}

bool DataSavesStatic::finishLoad(const std::string& fileName, const eng::nrbf::ReadResult& result) {
    using eng::nrbf::ReadStatus;
    switch (result.status) {
    case ReadStatus::Ok: eng::Log::info("Loading success"); return true;
    case ReadStatus::EndOfData:
    case ReadStatus::Malformed:
        eng::Log::info("Can't load saves " + fileName);
        eng::Log::info(eng::Utf8::escaped(result.message));
        return false;
    // Data of another record type leaves the switch for the throw below, so it isn't taken for a
    // corrupt file and replaced.
    case ReadStatus::WrongType: break;
    }
    throw SavesError(fileName + ": " + eng::Utf8::escaped(result.message));
}

} // namespace game
