/*
 * Runs the battle music, ambient loops and keyed tracks on top of the snapshot player, starting
 * every sound through AudioSourcesManager and keeping the handles it needs to stop them. Battle
 * music sits in one handle that each change replaces. A track may wait for its lead-in in a
 * coroutine, and generation counters tell that coroutine, once it wakes, whether its request still
 * stands.
 */
#include "game/services/audio/MusicPlayer.h"

#include <typeindex>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Numeric.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Tasks.h"
#include "game/core/SingletonStore.h"
#include "game/services/audio/AudioSourcesManager.h"
#include "game/services/audio/KeyLookup.h"

ENG_REGISTER_COMPONENT(game::MusicPlayer);

namespace game {

namespace {

eng::Handle<eng::Component>& Slot() { return SingletonStore::instance().sceneSlot(std::type_index(typeid(MusicPlayer))); }

// The next play has already started when it is passed in, and the held one is stopped only then.
// Disposing a handle that is empty or whose play has ended does nothing audible.
void Replace(AudioDisposable& held, AudioDisposable next) {
    held.Dispose();
    held = std::move(next);
}

} // namespace

MusicPlayer* MusicPlayer::instanceLast() { return static_cast<MusicPlayer*>(Slot().get()); }

// Each player that awakes takes over the slot, which is how the latest one becomes the instance.
void MusicPlayer::awake() { Slot() = eng::Handle<eng::Component>(static_cast<eng::Component*>(this), lifeToken()); }

void MusicPlayer::onEnable() {
    // Raised on disable as well, so a lead-in that was waiting is dropped even if the player is
    // enabled again before the wait ends.
    ++enableGeneration_;
    SoundSnapshotsPlayer::onEnable();
    // Disabling leaves the loops running, so starting them again on the next enable would double
    // them.
    if (audioLoopsStarted_) return;
    audioLoopsStarted_ = true;
    for (const AudioHitInfo& loop : audioLoops)
        if (AudioDisposable handle = AudioSourcesManager::Play(loop, true)) audioLoopsPlaying_.push_back(std::move(handle));
}

void MusicPlayer::onDisable() {
    ++enableGeneration_;
    SoundSnapshotsPlayer::onDisable();
}

void MusicPlayer::onDestroy() {
    for (AudioDisposable& loop : audioLoopsPlaying_) loop.Dispose();
    audioLoopsPlaying_.clear();
}

void MusicPlayer::StartSnapshot(const std::string& key, float enterTime, float forTime) {
    SoundSnapshotsPlayer::StartSnapshot(key, enterTime, forTime);
    eng::Log::info(eng::format("MUSIC START: {0} (for: {1})", key, forTime));
    // The active battle music plays through once, while the choices in StartGameMusic loop.
    if (key == "GameActive") ReplaceBattleMusic(battleActive, false);
}

void MusicPlayer::StartGameMusic(bool slow) {
    if (!slow) ReplaceBattleMusic(battlePassive, true);
    else if (isTutor && isTutor()) ReplaceBattleMusic(battleSlowTutorial, true);
    else ReplaceBattleMusic(battleSlow, true);
}

void MusicPlayer::ReplaceBattleMusic(const AudioHitInfo& music, bool loop) {
    Replace(battlePlaying, AudioSourcesManager::Play(music, loop));
}

MusicPlayer::SoundTrack* MusicPlayer::GetTrack(std::string_view key) {
    return FindByKey(soundLayers, key, &SoundTrack::key);
}

void MusicPlayer::PlayTrack(SoundTrack& track) {
    // Makes any earlier lead-in of this track stale, so quick repeated calls end in one start, the
    // latest.
    const uint64_t generation = ++track.playGeneration_;
    AudioSourcesManager::Play(track.presample);
    if (track.presampleTime <= 0.0f) {
        Replace(track.playing_, AudioSourcesManager::Play(track.audio, true));
        return;
    }
    // The wait keeps an index rather than a reference, because the track list may reallocate in
    // the meantime.
    const auto index = static_cast<size_t>(&track - soundLayers.data());
    if (index >= soundLayers.size()) return;  // not one of this player's tracks: nothing to wait for
    eng::spawn(PlayTrackAfterLeadIn(index, generation, enableGeneration_), lifeToken());
}

eng::Task<void> MusicPlayer::PlayTrackAfterLeadIn(size_t index, uint64_t trackGeneration, uint64_t enableGeneration) {
    co_await eng::delayMs(eng::truncToInt32(static_cast<double>(soundLayers[index].presampleTime) * 1000.0));
    // Everything is checked anew after the wait: the list may have shrunk, and the player may have
    // been switched off or toggled. The bounds test must precede the access below.
    if (index >= soundLayers.size() || !object().activeInHierarchy() || enableGeneration != enableGeneration_) co_return;
    SoundTrack& track = soundLayers[index];
    if (track.playGeneration_ != trackGeneration) co_return;
    Replace(track.playing_, AudioSourcesManager::Play(track.audio, true));
}

void MusicPlayer::StopTrack(SoundTrack& track) {
    // Cancels a pending lead-in too: one started as generation 3 finds 4 when it wakes and quits
    // without playing.
    ++track.playGeneration_;
    track.playing_.Dispose();
    track.playing_ = {};
}

} // namespace game
