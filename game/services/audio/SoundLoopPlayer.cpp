/*
 * Runs the lead-in sound, the wait and the loop as one task per enable. Each enable and disable
 * raises enableGeneration_, and after the wait the task compares it with the number it was given,
 * so a stale task ends without starting the loop.
 */
#include "game/services/audio/SoundLoopPlayer.h"

#include "engine/core/Numeric.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Tasks.h"
#include "game/services/audio/AudioSourcesManager.h"

ENG_REGISTER_COMPONENT(game::SoundLoopPlayer);

namespace game {

void SoundLoopPlayer::onEnable() {
    ++enableGeneration_;
    eng::spawn(Run(enableGeneration_), lifeToken());
}

void SoundLoopPlayer::onDisable() {
    ++enableGeneration_;
    playing.Dispose();
    playing = {};
}

eng::Task<void> SoundLoopPlayer::Run(uint64_t generation) {
    AudioSourcesManager::Play(presample);
    if (presampleTime > 0.0f) {
        // A presampleTime of 0.25 waits 250 ms; at zero or less the loop starts at once.
        co_await eng::delayMs(eng::truncToInt32(static_cast<double>(presampleTime) * 1000.0));
        if (generation != enableGeneration_ || !object().activeInHierarchy()) co_return;
    }
    StartLoop();
}

void SoundLoopPlayer::StartLoop() {
    playing.Dispose();
    playing = AudioSourcesManager::Play(audio, true);
}

} // namespace game
