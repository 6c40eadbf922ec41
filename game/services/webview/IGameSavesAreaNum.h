#pragma once
// What the feedback-form button needs of the saved game data: the saved area index. The saved
// game data lies above services, so its holder implements this and registers itself with
// EarlyAccessView::SetSavesSource.
#include <cstdint>

namespace game {

class IGameSavesAreaNum {
public:
    virtual ~IGameSavesAreaNum() = default;
    virtual int32_t areaNum() const = 0;
};

} // namespace game
