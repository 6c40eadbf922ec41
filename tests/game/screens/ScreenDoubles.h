#pragma once
// Shared by the screen tests: the screens' sound service that records what it was asked to play,
// and a stored-item stack made from its key, count and hash.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/loot/LootItem.h"
#include "game/ui/IScreenSounds.h"

namespace screenstest {

class RecordingSounds : public game::IScreenSounds {
public:
    void PlayOnce(const std::string& key) override { played.push_back(key); }
    size_t count(const std::string& key) const { return std::count(played.begin(), played.end(), key); }
    std::vector<std::string> played;
};

inline std::shared_ptr<game::LootItem> makeItem(const std::string& key, double count, int32_t hash = 0) {
    auto i = std::make_shared<game::LootItem>();
    i->ItemKey = key;
    i->Count = count;
    i->Hash = hash;
    return i;
}

} // namespace screenstest
