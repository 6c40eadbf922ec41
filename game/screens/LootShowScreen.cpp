/*
 * Reveals a batch of rewards one by one and makes sure each is stored once. Boxes go into storage
 * before the reveal; the other rewards wait as pending end actions, which the closing animation, a
 * new model or the screen's destruction carries out. After the reveal the buttons unlock and a
 * stored box may be offered as the next one. The routines hold a handle to the screen and resolve
 * it again after waiting, because the screen can go away in between.
 */
#include "game/screens/LootShowScreen.h"

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Numeric.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "game/loot/GameLootModule.h"
#include "game/loot/LootBoxItemConfig.h"
#include "game/loot/LootSaves.h"
#include "game/screens/LootItemStatic.h"
#include "game/screens/PresentationScreen.h"
#include "game/ui/IScreenSounds.h"
#include "game/ui/SimleNavigationStatic.h"

ENG_REGISTER_COMPONENT(game::LootShowScreen);

namespace game {

namespace {

// Fractions of a millisecond are cut off.
int ToMs(double seconds) { return eng::truncToInt32(seconds * 1000.0); }

// The tween starts from the current scale, so callers that want a tile to grow from nothing set
// its scale to zero first.
void ScaleTo(eng::Transform& transform, float scale, float duration, eng::Ease ease, float delay = 0.0f) {
    eng::tween::to(eng::localScaleOf(eng::Handle<eng::Transform>(transform)), glm::vec3(scale), duration)
        .setEase(ease)
        .setDelay(delay);
}

void FadeIn(const eng::Handle<eng::CanvasGroup>& group, float delay) {
    if (group) eng::tween::value(eng::alphaOf(group), 0.0f, 1.0f, 0.4f).setDelay(delay);
}

// Shows the card and waits until it is closed or covered.
eng::Task<void> PresentAndWait(std::shared_ptr<IPresentable> presentable) {
    SimpleNavigation* navigation = SimpleNavigation::Instance();
    PresentationScreen* card =
        navigation ? navigation->Push<PresentationScreen>(std::make_shared<PresentationData>(presentable, nullptr)) : nullptr;
    // With no navigation or no card there is nothing to wait for, and the caller's reveal simply
    // goes on.
    if (!card) co_return;
    auto finished = SimleNavigationStatic::WaitForFinish(eng::Handle<PresentationScreen>(*card));
    co_await finished;
}

} // namespace

void LootShowScreen::awake() {
    BasicScreen<LootShowData>::awake();
    bindings.Bind(closeButton, [this] { OnBackButton(); });
    bindings.Bind(nextButton, [this] { eng::spawn(OnNextButton(), lifeToken()); });
}

void LootShowScreen::onDestroy() {
    bindings.Clear();
    // Gone without its own close (the lobby move pops every screen): nothing won is lost.
    StoreWaiting();
    BasicScreen<LootShowData>::onDestroy();
}

void LootShowScreen::Prepare() {
    const auto model = Model();
    // A redraw with the same model must neither restart the reveal nor store the boxes again.
    if (!model || prepared.lock() == model) return;
    // The ids still waiting belong to the previous model's rewards; HoldRewards will overwrite the
    // list, so they are carried out first.
    StoreWaiting();
    prepared = model;
    eng::spawn(PrepareRoutine(eng::Handle<LootShowScreen>(*this)), lifeToken());
}

// Tests against the keys gathered by PrepareAndAppendBoxesToStorage, so it finds no box until that
// has run.
bool LootShowScreen::IsBox(const LootItem& item) const {
    return std::find(boxesItemsKeys.begin(), boxesItemsKeys.end(), item.Key()) != boxesItemsKeys.end();
}

// Runs before HoldRewards, which relies on both the box keys and the filtered rewards. Storing the
// boxes this early also lets SetupNextBox find them in the storage after the reveal.
void LootShowScreen::PrepareAndAppendBoxesToStorage() {
    boxesItemsKeys.clear();
    auto module = LootModule::instance();
    if (module && module->Config)
        for (const auto& config : module->Config->items)
            if (std::dynamic_pointer_cast<LootBoxItemConfig>(config)) boxesItemsKeys.push_back(config->key);
    rewards.clear();
    // Empty entries are dropped here, so later code can dereference each reward.
    if (const auto model = Model())
        for (const auto& item : model->items)
            if (item) rewards.push_back(item);
    // The rewards are listed even without a module, so they can still be revealed.
    if (!module) return;
    for (const auto& item : rewards)
        if (IsBox(*item)) module->AppendToStorageSingleItem(item);
}

void LootShowScreen::HoldRewards() {
    // This list runs parallel to the rewards, and 0 means nothing is waiting. For a weapon, a box
    // and a second weapon it becomes id, 0, id.
    waiting.assign(rewards.size(), 0);
    auto module = LootModule::instance();
    if (!module) {
        eng::Log::error("LootShowScreen: no loot module to store the rewards");
        return;
    }
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (IsBox(*rewards[i])) continue;
        // The action captures the item and the module but not the screen, so it does not depend on
        // the screen still existing.
        waiting[i] = PendingEndActions::Instance().Add(
            [module, item = rewards[i]] { module->AppendToStorageSingleItem(item); });
    }
}

void LootShowScreen::StoreWaiting() {
    // The list is emptied before any action runs, so a repeated call finds nothing left to do.
    const std::vector<PendingEndActions::Id> ids = std::exchange(waiting, {});
    for (const PendingEndActions::Id id : ids)
        if (id) PendingEndActions::RunIfPending(id);
}

// Compares pointers, not keys, so two separate stacks of the same item keep their own ids. If one
// pointer is listed twice, the first id is returned both times, and the second is left for
// StoreWaiting at the end of the close.
PendingEndActions::Id LootShowScreen::WaitingFor(const std::shared_ptr<LootItem>& item) const {
    for (size_t i = 0; i < rewards.size() && i < waiting.size(); ++i)
        if (rewards[i] == item) return waiting[i];
    return 0;
}

// Ids already run or cancelled are not counted, so the number falls as the closing animation hands
// rewards over.
size_t LootShowScreen::WaitingRewards() const {
    const PendingEndActions* pending = eng::Engine::find<PendingEndActions>();
    if (!pending) return 0;
    return static_cast<size_t>(std::count_if(waiting.begin(), waiting.end(), [&](PendingEndActions::Id id) {
        return id && pending->IsPending(id);
    }));
}

eng::Task<void> LootShowScreen::PrepareRoutine(eng::Handle<LootShowScreen> self) {
    LootShowScreen* s = self.get();
    // The routine keeps its own reference to the model, so the model lasts through the waits
    // below.
    const auto model = s ? s->Model() : nullptr;
    if (!model) co_return;
    s->PrepareAndAppendBoxesToStorage();
    s->HoldRewards();
    s->trySkipAnim = false;
    // NotReady makes button presses count as skip requests until SetupNextBox runs.
    s->hasNextBox.SetState(ButtonsSet::NotReady);
    s->lootList.SetModeles(s->rewards);
    // A screen that closes by itself starts without the delay.
    const float d = model->isAutoclose ? 0.0f : 0.35f;

    eng::RectTransform* holder = s->lootList.contentHolder.get();
    const eng::Handle<eng::Transform> content = holder ? eng::Handle<eng::Transform>(holder->transform()) : eng::Handle<eng::Transform>();
    if (content) {
        content->setLocalScale(glm::vec3(0.0f));
        ScaleTo(*content, 1.0f, 0.3f, eng::Ease::OutBack, d);
    }
    FadeIn(s->listCanvasGroup, d);
    std::vector<eng::Handle<LootView>> views;
    for (LootView* view : s->lootList.Views()) {
        // Tiles start at zero scale and are held by handle, since the list may lose some while the
        // reveal waits.
        view->transform().setLocalScale(glm::vec3(0.0f));
        views.emplace_back(*view);
    }
    FadeIn(s->canvasGroup, 0.0f);
    s->hasBoxIcon.SetState(model->boxSource != nullptr);
    if (model->boxSource)
        if (LootView* box = s->currentBoxLoot.get()) box->SetModel(model->boxSource);

    // Lets the list appear first: 550 ms normally, 200 ms when the screen closes by itself.
    co_await eng::delayMs(ToMs(d + 0.2f));
    for (const auto& handle : views) {
        co_await eng::delayMs(200);
        LootView* view = handle.get();
        if (!view) continue;
        const auto presentable = LootItemStatic::AsPresentable(view->Model());
        // An item without a card, or whose card was shown before, only pops up with its sound.
        if (!presentable || PresentationStatic::IsWasPresent(*presentable, true)) {
            ScaleTo(view->transform(), 1.0f, 0.4f, eng::Ease::OutBack);
            if (LootShowScreen* screen = self.get()) IScreenSounds::PlayIfSet(screen->audioShowItem);
            continue;
        }
        ScaleTo(view->transform(), 1.0f, 0.6f, eng::Ease::OutBack, 0.2f);
        // The tile needs 0.8 s (0.2 delay plus 0.6 growth), so it is fully shown before the card
        // covers it.
        co_await eng::delayMs(1000);
        auto card = PresentAndWait(presentable);
        co_await card;
        // A skip requested before or during the card is forgotten, so it does not cut short what
        // follows.
        if (LootShowScreen* screen = self.get()) screen->trySkipAnim = false;
    }

    if (content) ScaleTo(*content, 0.9f, 0.3f, eng::Ease::OutBack, 0.3f);
    const float holdStart = eng::Time::time();
    // The finished list stays for up to one second of game time; a skip request or the loss of the
    // screen ends the hold sooner.
    std::function<bool()> held = [self, holdStart] {
        const LootShowScreen* screen = self.get();
        return !screen || screen->trySkipAnim || eng::Time::time() - holdStart >= 1.0f;
    };
    auto hold = eng::pollUntil(held, 50);
    co_await hold;

    s = self.get();
    if (!s) co_return;
    // Must come before OnNextButton, which refuses to go on while the buttons are NotReady.
    s->SetupNextBox();
    // A skip therefore also opens the offered box, while an autoclose only closes, because
    // SetupNextBox offers it none.
    if (s->trySkipAnim || model->isAutoclose) eng::spawn(s->OnNextButton(), s->lifeToken());
}

void LootShowScreen::SetupNextBox() {
    offeredBox.reset();
    const auto model = Model();
    const auto& data = LootSaves::Data();
    std::shared_ptr<LootItem> first;
    // Takes the first box in storage order, which may have been there before these rewards.
    if (data && data->Storage)
        for (const auto& item : *data->Storage)
            if (item && IsBox(*item)) {
                first = item;
                break;
            }
    if (first && model && !model->preventNextBox && !model->isAutoclose) {
        offeredBox = first;
        if (LootView* next = nextBoxLoot.get()) next->SetModel(first);
        hasNextBox.SetState(ButtonsSet::CloseAndOpenNext);
    } else {
        hasNextBox.SetState(ButtonsSet::CloseOnly);
    }
}

bool LootShowScreen::CheckCloseIsAvailable() {
    const ButtonsSet buttons = Buttons();
    if (buttons == ButtonsSet::CloseOnly || buttons == ButtonsSet::CloseAndOpenNext) return true;
    // While the buttons are not ready, or the screen is already closing, a press is only noted as
    // a skip. This also keeps a second press from starting a second close.
    trySkipAnim = true;
    return false;
}

void LootShowScreen::OnBackButton() {
    if (CheckCloseIsAvailable()) eng::spawn(CloseWithAppend(), lifeToken());
}

void LootShowScreen::OnAndroidBack() {
    if (!Lock()) OnBackButton();
}

eng::Task<void> LootShowScreen::OnNextButton() { return NextRoutine(eng::Handle<LootShowScreen>(*this)); }

eng::Task<void> LootShowScreen::CloseWithAppend() { return CloseRoutine(eng::Handle<LootShowScreen>(*this)); }

eng::Task<void> LootShowScreen::NextRoutine(eng::Handle<LootShowScreen> self) {
    LootShowScreen* s = self.get();
    if (!s || !s->CheckCloseIsAvailable()) co_return;
    // Read before the close, which changes the button state to Closing.
    const std::shared_ptr<LootItem> offered = s->Buttons() == ButtonsSet::CloseAndOpenNext ? s->offeredBox : nullptr;
    auto close = s->CloseWithAppend();
    co_await close;
    if (!offered) co_return;
    // The stack as stored now: a box used up meanwhile must not open for free.
    std::shared_ptr<LootItem> box;
    if (const auto& data = LootSaves::Data(); data && data->Storage)
        for (const auto& item : *data->Storage)
            if (item && item->IsSame(offered.get()) && item->Count >= 1) {
                box = item;
                break;
            }
    const auto config = box ? std::dynamic_pointer_cast<LootBoxItemConfig>(box->GetInfo()) : nullptr;
    // Checked before spending, so a box that cannot be opened is not used up.
    if (!config) co_return;
    // The box is paid for before its action runs.
    GameLootModule::SpendEquipment({box});
    config->OnAction(box);
}

eng::Task<void> LootShowScreen::CloseRoutine(eng::Handle<LootShowScreen> self) {
    LootShowScreen* s = self.get();
    if (!s) co_return;
    // From here on CheckCloseIsAvailable refuses further presses.
    s->hasNextBox.SetState(ButtonsSet::Closing);
    if (s->listBgCanvasGroup) eng::tween::to(eng::alphaOf(s->listBgCanvasGroup), 0.0f, 0.2f);
    // The views stay where they are while they leave one by one.
    if (eng::RectTransform* holder = s->lootList.contentHolder.get()) {
        if (auto* fitter = holder->getComponent<eng::ContentSizeFitter>()) fitter->setEnabled(false);
        if (auto* group = holder->getComponent<eng::LayoutGroup>()) group->setEnabled(false);
    }
    std::vector<eng::Handle<LootView>> views;
    for (LootView* view : s->lootList.Views()) views.emplace_back(*view);

    for (const auto& handle : views) {
        // Both the screen and the tile are looked up again on each pass, because the pause below
        // lets either disappear. If the screen is gone, its onDestroy has taken care of the rest.
        s = self.get();
        LootView* view = handle.get();
        if (!s) co_return;
        if (!view) continue;
        const auto item = view->Model();
        const PendingEndActions::Id id = s->WaitingFor(item);
        // Boxes are in the storage already, so their tiles just shrink.
        if (!item || s->IsBox(*item)) {
            ScaleTo(view->transform(), 0.0f, 0.2f, eng::Ease::InBack);
        } else if (item->Count < 0) {
            ScaleTo(view->transform(), 0.0f, 0.2f, eng::Ease::InBack);
            // A negative count has no flight to show, so it is applied right away.
            PendingEndActions::RunIfPending(id);
        } else {
            // The flight takes the store over; a pause meanwhile stored it already.
            auto module = LootModule::instance();
            // Only a successful Cancel starts the flight; otherwise the reward would be stored
            // twice. The flight is spawned without the screen's life token, as the screen closes
            // shortly after.
            if (module && PendingEndActions::Instance().Cancel(id))
                eng::spawn(module->ShowAndAppend({item}, view->transform().position(), false));
            view->object().setActive(false);
        }
        co_await eng::delayMs(100);
    }
    s = self.get();
    if (!s) co_return;
    // Catches rewards that no tile handed over, such as those whose view vanished, before the
    // screen closes.
    s->StoreWaiting();
    s->Close();
}

// Shows the cards of items not presented before, one after another, with the given pause in
// seconds after each. Items without a card are passed over.
eng::Task<void> LootShowScreen::TryPresentitems(std::vector<std::shared_ptr<LootItem>> items, float delayAfterPresent) {
    std::vector<std::shared_ptr<IPresentable>> cards;
    for (const auto& item : items) {
        auto presentable = LootItemStatic::AsPresentable(item);
        if (presentable && !PresentationStatic::IsWasPresent(*presentable, true)) cards.push_back(std::move(presentable));
    }
    for (const auto& presentable : cards) {
        // An earlier card can have marked the same key.
        if (PresentationStatic::IsWasPresent(*presentable, true)) continue;
        auto card = PresentAndWait(presentable);
        co_await card;
        co_await eng::delayMs(ToMs(static_cast<double>(delayAfterPresent)));
    }
}

} // namespace game
