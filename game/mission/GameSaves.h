#pragma once
// The holder of the saved game record ("data_GameSavesData.dat"): loaded and repaired once at
// start-up, written back whole after every change. A damaged record is repaired so that the lobby
// and a run can always use it; the repairs are saved with the next change.
#include <functional>

#include "game/core/DataSaves.h"
#include "game/mission/GameSavesData.h"

namespace game {

class GameSaves : public DataSaves<GameSavesData> {
public:
    // Loads (a missing or unreadable file gives a fresh record, written at once), then repairs:
    // missing currencies and lists are made, contracts without options or stages are dropped,
    // their progress is brought into range and contractSelected into the list. Registers the
    // record as the one the items credit and draw for.
    static void LoadAndCheck();
    // A negative version becomes 0, the only one there is.
    static void CheckToVersionTransit();
    // Applies the change (when given) to the loaded record, then saves it whole.
    static void ChangeAndSave(const std::function<void(GameSavesData&)>& change = {});
};

} // namespace game
