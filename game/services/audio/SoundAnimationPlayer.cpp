/*
 * Turns animation events into keyed plays: onAnimationEvent matches the event's function name and
 * hands its text, the key, to the method that starts or stops it. Started plays pass through
 * Store, which files their handles in playingProcesses, so a later stop can end overlapping plays
 * of one key together. The in-absence variants first ask the shared audio layer whether the clip
 * already has a source.
 */
#include "game/services/audio/SoundAnimationPlayer.h"

#include "engine/data/ComponentRegistry.h"
#include "game/services/audio/AudioSourcesManager.h"

ENG_REGISTER_COMPONENT(game::SoundAnimationPlayer);

namespace game {

void SoundAnimationPlayer::AudioEvent(const std::string& key) {
    Store(key, AudioSourcesManager::PlayByKey(events, key, false));
}

void SoundAnimationPlayer::AudioEventLoop(const std::string& key) {
    Store(key, AudioSourcesManager::PlayByKey(events, key, true));
}

// Prunes before adding, so a play that gave no handle still tidies its key: with two ended plays
// and an empty new handle, the list empties and the key is erased.
void SoundAnimationPlayer::Store(const std::string& key, AudioDisposable handle) {
    std::vector<AudioDisposable>& plays = playingProcesses[key];
    // Ended plays need no stop; dropping them keeps repeated events from piling up.
    std::erase_if(plays, [](const AudioDisposable& h) { return !h.IsPlaying(); });
    if (handle) plays.push_back(std::move(handle));
    if (plays.empty()) playingProcesses.erase(key);
}

void SoundAnimationPlayer::AudioEventStop(const std::string& key) {
    auto it = playingProcesses.find(key);
    if (it != playingProcesses.end()) {
        // The list is moved out and its entry erased before the first Dispose, so the map no
        // longer holds the key while the handles stop.
        std::vector<AudioDisposable> plays = std::move(it->second);
        playingProcesses.erase(it);
        for (AudioDisposable& h : plays) h.Dispose();
        return;
    }
    // Reached only when this player has no entry for the key; the stop then goes to the shared
    // layer by sound and is not limited to this player's plays.
    if (allowCrossPlayerSuspending) AudioEventStopCrossPlayers(key);
}

void SoundAnimationPlayer::AudioEventStopCrossPlayers(const std::string& key) {
    if (const AudioHitInfo* hit = AudioSourcesManager::GetByKey(events, key))
        AudioSourcesManager::DefayltLayer().Stop(*hit);
}

bool SoundAnimationPlayer::CheckAudioInAbsence(const std::string& key) const {
    const AudioHitInfo* hit = AudioSourcesManager::GetByKey(events, key);
    // A key with no matching entry in events gives false, so the in-absence events start nothing
    // for it.
    return hit && !AudioSourcesManager::DefayltLayer().FindSourceByClip(*hit);
}

void SoundAnimationPlayer::AudioEventInAbsence(const std::string& key) {
    if (CheckAudioInAbsence(key)) AudioEvent(key);
}

void SoundAnimationPlayer::AudioEventLoopInAbsence(const std::string& key) {
    if (CheckAudioInAbsence(key)) AudioEventLoop(key);
}

bool SoundAnimationPlayer::onAnimationEvent(const eng::AnimationEvent& e) {
    const std::string& name = e.functionName;
    const std::string& key = e.stringParameter;
    if (name == "AudioEvent") AudioEvent(key);
    else if (name == "AudioEventLoop") AudioEventLoop(key);
    else if (name == "AudioEventStop") AudioEventStop(key);
    else if (name == "AudioEventInAbsence") AudioEventInAbsence(key);
    else if (name == "AudioEventLoopInAbsence") AudioEventLoopInAbsence(key);
    else return false;
    return true;
}

void SoundAnimationPlayer::onDestroy() {
    if (stopAllOnDestroy) {
        for (auto& [key, plays] : playingProcesses)
            for (AudioDisposable& h : plays) h.Dispose();
        playingProcesses.clear();
    }
    // After a full stop the map is empty, so these keys reach the shared layer when
    // allowCrossPlayerSuspending is set and otherwise do nothing.
    for (const std::string& key : stopOnDestroySounds) AudioEventStop(key);
}

size_t SoundAnimationPlayer::StoredPlays(const std::string& key) const {
    auto it = playingProcesses.find(key);
    return it == playingProcesses.end() ? 0 : it->second.size();
}

} // namespace game
