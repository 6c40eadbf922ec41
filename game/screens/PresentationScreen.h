#pragma once
// The info card that introduces a thing the first time the player meets it. Showing a card saves
// its keys as presented in the game record, so each card is shown once; PresentationStatic tells
// whether a thing was presented already.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "game/screens/IPresentable.h"
#include "game/screens/ObjectStatsView.h"
#include "game/ui/BasicScreen.h"
#include "game/ui/ButtonBindings.h"

namespace game {

class PresentationData {
public:
    PresentationData(std::shared_ptr<IPresentable> data, std::function<void()> closeAction)
        : objectData(std::move(data)), onClose(std::move(closeAction)) {}

    std::shared_ptr<IPresentable> objectData;
    std::function<void()> onClose;
    // Shown without being saved as presented (the caller saves it later).
    bool nonMarkAsPresent = false;
};

class PresentationScreen : public BasicScreen<PresentationData> {
public:
    eng::Handle<ObjectStatsView> objectView;
    // Optional: a press closes the card.
    eng::Handle<eng::Button> closeButton;

    template <class V>
    void describe(V& v) {
        BasicScreen<PresentationData>::describe(v);
        v("objectView", objectView);
        v("closeButton", closeButton);
    }

    void OnCloseButton() { Close(); }
    void OnClose() override;
    void awake() override;
    void onDestroy() override;

    // Saves the thing's key and, for a level L above 0, key_1 .. key_L.
    static void MarkAsPresent(const IPresentable& item);
    // Saves, in one change of the game record, each key not saved yet, logging "PRESENTED " + key.
    static void MarkAsPresent(const std::vector<std::string>& keys);
    static bool IsWasPresent(const std::string& key);

protected:
    void Refresh() override;

private:
    ButtonBindings bindings;
};

// A second card template, shown during a mission.
class PresentationInGameScreen : public PresentationScreen {};

class PresentationStatic {
public:
    // The key, with "_" and the level when withLevel and the level is above 0.
    static std::string GetKeyWithLevel(const IPresentable& item, bool withLevel);
    static bool IsWasPresent(const IPresentable& item, bool withLevel) {
        return PresentationScreen::IsWasPresent(GetKeyWithLevel(item, withLevel));
    }
};

} // namespace game
