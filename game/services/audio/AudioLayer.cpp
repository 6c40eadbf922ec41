/*
 * Hands out pooled audio sources and ties each returned handle to a single play. AudioLayer::Play
 * picks an idle source, SourceInfo::Play loads it from the sound and raises its play count, and
 * the handle remembers that count together with the clip. The layer's list owns the source
 * records; handles refer to them weakly, so keeping a handle does not keep a source.
 */
#include "game/services/audio/AudioLayer.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace game {

std::shared_ptr<AudioLayer::SourceInfo> AudioDisposable::OwnPlay() const {
    std::shared_ptr<SourceInfo> info = info_.lock();
    // A later play on the same source raises the count, so a handle from play 3 no longer matches
    // once play 4 has begun and cannot cut it off.
    if (!info || info->Plays() != play_ || !info->Source) return nullptr;
    // Stop clears the clip without raising the count, so this test is what ends the handle of a
    // play that was stopped.
    if (info->Source->clip != clip_) return nullptr;
    return info;
}

void AudioDisposable::Dispose() {
    if (std::shared_ptr<SourceInfo> info = OwnPlay()) info->Stop();
}

bool AudioDisposable::IsPlaying() const {
    std::shared_ptr<SourceInfo> info = OwnPlay();
    return info && info->IsPlaying();
}

AudioLayer::SourceInfo::SourceInfo(AudioLayer& parent) : Parent(&parent) {
    eng::Object& object = eng::createObject("[source]");
    object.setParent(&parent.LayerObject());
    Source = eng::Handle<eng::AudioSource>(object.addComponent<eng::AudioSource>());
}

bool AudioLayer::SourceInfo::IsPlaying() const {
    const eng::AudioSource* source = Source.get();
    return source && source->isPlaying();
}

AudioDisposable AudioLayer::SourceInfo::Play(const IAudioHit& hit, bool loop) {
    eng::AudioSource& source = *Source;
    source.clip = hit.Clip();
    source.pitch = hit.Pitch();
    source.volume = hit.Volume();
    source.outputAudioMixerGroup = hit.Group();
    source.loop = loop;
    source.object().setName("[source " + (source.clip ? source.clip->name : std::string()) + "]");
    // Counting starts at 1 because a handle with play 0 reads as none. The count rises even when
    // there is no clip, so such a play still returns a handle that tests true.
    ++plays_;
    if (source.clip) source.play();
    return AudioDisposable(weak_from_this(), source.clip, plays_);
}

void AudioLayer::SourceInfo::Stop() {
    if (eng::AudioSource* source = Source.get()) {
        source->stop();
        source->clip = nullptr;
    }
}

eng::Object& AudioLayer::LayerObject() {
    if (eng::Object* object = layerObject_.get()) return *object;
    eng::Object& object = eng::createObject("[sound layer " + name_ + "]");
    layerObject_ = eng::Handle<eng::Object>(&object);
    return object;
}

AudioDisposable AudioLayer::Play(const IAudioHit& hit, bool loop) { return GetFreedomAudioSource().Play(hit, loop); }

void AudioLayer::Stop(const IAudioHit& hit) {
    if (SourceInfo* source = FindSourceByClip(hit)) source->Stop();
}

bool AudioLayer::CheckPlaying(const IAudioHit& hit) const { return FindSourceByClip(hit) != nullptr; }

AudioLayer::SourceInfo* AudioLayer::FindSourceByClip(const IAudioHit& hit) const {
    // IsPlaying must come first: it is false for a source that is gone, which keeps the clip read
    // after it from touching a dead handle.
    for (const auto& info : sources_)
        if (info->IsPlaying() && hit.OwnsClip(info->Source->clip.get())) return info.get();
    return nullptr;
}

AudioLayer::SourceInfo& AudioLayer::GetFreedomAudioSource() {
    // Sources whose objects went with a destroyed layer object cannot play again.
    std::erase_if(sources_, [](const auto& info) { return !info->Source; });
    for (const auto& info : sources_)
        if (!info->IsPlaying()) return *info;
    return AddAudioSource();
}

AudioLayer::SourceInfo& AudioLayer::AddAudioSource() {
    // The record has to be owned by a shared_ptr, since Play builds its handles with
    // weak_from_this.
    sources_.push_back(std::make_shared<SourceInfo>(*this));
    return *sources_.back();
}

} // namespace game
