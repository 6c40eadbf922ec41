/*
 * Fills an info card from its model and remembers in the saved game what was shown. A refresh
 * passes the item's stats to the view and, unless the model opts out, adds the item's keys to the
 * saved list of presented strings; closing the card runs the model's callback. Marking and lookup
 * share that one list and match whole strings, so both sides have to build a level key in the same
 * form.
 */
#include "game/screens/PresentationScreen.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/mission/GameSaves.h"

ENG_REGISTER_COMPONENT(game::PresentationScreen);
ENG_REGISTER_COMPONENT(game::PresentationInGameScreen);

namespace game {

void PresentationScreen::Refresh() {
    BasicScreen<PresentationData>::Refresh();
    const auto model = Model();
    if (!model || !model->objectData) return;
    if (ObjectStatsView* view = objectView.get()) view->SetModel(model->objectData->GetStats());
    // Marking happens on refresh, not on close. Refreshing the same card again adds nothing, since
    // keys already saved are skipped.
    if (!model->nonMarkAsPresent) MarkAsPresent(*model->objectData);
    if (auto* rect = getComponent<eng::RectTransform>()) eng::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
}

void PresentationScreen::awake() {
    BasicScreen<PresentationData>::awake();
    bindings.Bind(closeButton, [this] { OnCloseButton(); });
}

void PresentationScreen::onDestroy() {
    bindings.Clear();
    BasicScreen<PresentationData>::onDestroy();
}

void PresentationScreen::OnClose() {
    BasicScreen<PresentationData>::OnClose();
    if (const auto model = Model(); model && model->onClose) model->onClose();
}

void PresentationScreen::MarkAsPresent(const IPresentable& item) {
    const std::string key = item.GetKey();
    std::vector<std::string> keys{key};
    // Lower levels are saved too: key "gun" at level 2 gives gun, gun_1 and gun_2. Level 0 saves
    // the bare key alone.
    for (int32_t i = 1; i <= item.GetLevel(); ++i) keys.push_back(eng::format("{0}_{1}", key, i));
    MarkAsPresent(keys);
}

void PresentationScreen::MarkAsPresent(const std::vector<std::string>& keys) {
    GameSaves::ChangeAndSave([&](GameSavesData& data) {
        if (!data.presented) data.presented = eng::nrbf::makeList<std::optional<std::string>>();
        auto& presented = *data.presented;
        for (const std::string& key : keys) {
            // The search also sees keys added earlier in this loop, so a key repeated in the input
            // is stored once.
            if (std::find(presented.begin(), presented.end(), key) != presented.end()) continue;
            eng::Log::info("PRESENTED " + key);
            presented.emplace_back(key);
        }
    });
}

// With no saved record, or no list in it yet, nothing counts as presented.
bool PresentationScreen::IsWasPresent(const std::string& key) {
    const auto& data = GameSaves::Data();
    if (!data || !data->presented) return false;
    const auto& presented = *data->presented;
    return std::find(presented.begin(), presented.end(), key) != presented.end();
}

std::string PresentationStatic::GetKeyWithLevel(const IPresentable& item, bool withLevel) {
    const int32_t level = item.GetLevel();
    // The suffix has to match the one MarkAsPresent writes, or the lookup would miss.
    return item.GetKey() + (withLevel && level > 0 ? eng::format("_{0}", level) : std::string());
}

} // namespace game
