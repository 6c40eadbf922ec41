/*
 * Runs one source's playback state: play() and stop() switch it, and advance(), called from
 * Audio::update(), moves the position and ends or wraps it. Starts, stops of a playing source and
 * natural ends go to the journal.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/Loop.h"
#include "engine/scene/Object.h"

namespace eng {

namespace {

AudioJournalEntry entryOf(AudioJournalEntry::Kind kind, const AudioSource& s) {
    // If the group has outlived its mixer, the entry has an empty mixer name but keeps the group
    // name.
    std::shared_ptr<AudioMixer> mixer = s.outputAudioMixerGroup ? s.outputAudioMixerGroup->mixer.lock() : nullptr;
    return {kind,
            Time::time(),
            Time::unscaledTime(),
            s.clip ? s.clip->name : std::string(),
            mixer ? mixer->name() : std::string(),
            s.outputAudioMixerGroup ? s.outputAudioMixerGroup->name : std::string(),
            s.pitch,
            s.volume,
            s.loop};
}

} // namespace

void AudioSource::awake() { Audio::instance().track(*this); }

void AudioSource::play() {
    if (!clip || !isActiveAndEnabled()) return;
    playing_ = true;
    time_ = 0.0f;
    Audio::instance().record(entryOf(AudioJournalEntry::Kind::Play, *this));
}

void AudioSource::stop() {
    // An idle source records nothing, so disabling one leaves no Stop entry.
    if (playing_) Audio::instance().record(entryOf(AudioJournalEntry::Kind::Stop, *this));
    playing_ = false;
    time_ = 0.0f;
}

void AudioSource::advance(float unscaledDelta) {
    if (!playing_) return;
    // A negative pitch also moves forward, and at pitch 0 the position stands still.
    time_ += unscaledDelta * std::fabs(pitch);
    const float length = clip ? clip->length : 0.0f;
    if (time_ < length) return;
    if (loop && length > 0.0f) {
        // With length 2, position 2.4 wraps to 0.4; fmod also covers a step longer than several
        // loops.
        time_ = std::fmod(time_, length);
        return;
    }
    // Reached when the clip was cleared or has no length: fmod by zero would give NaN, so the
    // source stays at 0 and keeps playing.
    if (loop) {
        time_ = 0.0f;
        return;
    }
    Audio::instance().record(entryOf(AudioJournalEntry::Kind::End, *this));
    playing_ = false;
    time_ = 0.0f;
}

} // namespace eng
