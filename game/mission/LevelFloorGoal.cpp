/*
 * Gives a floor goal its key, title and icon, and turns the drop references read from data into
 * drop items. Resolve has to run first, since the names and the icon look at the linked lists, not
 * at the references.
 */
#include "game/mission/LevelFloorGoal.h"

#include <cctype>

#include "engine/data/DataError.h"
#include "game/loot/EnumText.h"

namespace game {

namespace {
const std::string& firstDropKey(const std::vector<std::shared_ptr<DropItem>>& drops) {
    static const std::string none;
    return !drops.empty() && drops.front() && drops.front()->config ? drops.front()->config->key : none;
}
} // namespace

std::string LevelFloorGoal::Key() const {
    // A non-empty list decides the key alone: if its first drop has no kind, the key is empty and
    // the title isn't tried.
    if (!dropItems.empty()) return firstDropKey(dropItems);
    if (!title.empty()) return title;
    std::string key = std::string(EnumText(target)) + "_";
    for (const auto& k : targetKeys) key += k;
    return key;
}

std::string LevelFloorGoal::Title() const {
    if (!title.empty()) return title;
    if (!dropItems.empty()) {
        std::string t = firstDropKey(dropItems);
        // The cast keeps toupper defined for bytes above 127; "medkit" becomes "Medkit".
        if (!t.empty()) t[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
        return t;
    }
    return Key();
}

std::string LevelFloorGoal::PresentIcon() const {
    if (!dropItems.empty() && dropItems.front() && dropItems.front()->config) return dropItems.front()->config->icon;
    return icon;
}

void LevelFloorGoal::Resolve(const DropKinds& kinds, const std::string& file, const std::string& record,
                             const std::string& field) {
    const auto link = [&](const std::vector<DropRef>& refs, const std::string& list) {
        std::vector<std::shared_ptr<DropItem>> out;
        for (size_t i = 0; i < refs.size(); ++i) {
            // Builds the path for the error text: field "goals[2]" and the second drop give
            // "goals[2].dropItems[1]".
            const std::string at = field + "." + list + "[" + std::to_string(i) + "]";
            auto kind = kinds.find(refs[i].config);
            if (kind == kinds.end())
                throw eng::DataError(file, record, at + ".config", "unknown drop kind '" + refs[i].config + "'");
            if (refs[i].count < 1) throw eng::DataError(file, record, at + ".count", "a count below 1");
            out.push_back(std::make_shared<DropItem>(kind->second, refs[i].count));
        }
        return out;
    };
    dropItems = link(dropRefs, "dropItems");
    requiredItems = link(requiredRefs, "requiredItems");
}

} // namespace game
