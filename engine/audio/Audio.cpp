/*
 * Turns a JSON document into named clips and mixers, resolves "Mixer/Item" paths against them, and
 * advances the tracked sources from a step in the loop's Render phase. Sources enter through
 * track() when they awake and are held by handle, so update() can drop dead ones before it
 * advances the rest. Sources, mixers and snapshots report back through record(), which feeds one
 * bounded journal.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Loop.h"
#include "engine/data/DataError.h"

namespace eng {

namespace {

// An absent field gives an empty list, so the lists of a mixer are optional. Empty and repeated
// names throw, because lookups go by name and a second entry of the same name could not be
// reached.
std::vector<std::string> namesOf(const nlohmann::json& j, const std::string& file, const std::string& record,
                                 const char* field) {
    std::vector<std::string> out;
    auto it = j.find(field);
    if (it == j.end()) return out;
    if (!it->is_array()) throw DataError(file, record, field, "expected a list of names");
    for (const auto& item : *it) {
        if (!item.is_string() || item.get<std::string>().empty())
            throw DataError(file, record, field, "expected a list of names");
        if (std::find(out.begin(), out.end(), item.get<std::string>()) != out.end())
            throw DataError(file, record, field, "'" + item.get<std::string>() + "' is listed twice");
        out.push_back(item.get<std::string>());
    }
    return out;
}

// "Mixer/Item" split at the first slash.
std::pair<std::string_view, std::string_view> splitPath(std::string_view path) {
    // "Main/Sfx/Ui" gives "Main" and "Sfx/Ui". Without a slash the item is empty, and since load()
    // rejects empty names, such a path finds nothing in a loaded mixer. The views point into the
    // caller's text.
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

} // namespace

Audio::Audio() {
    // The step captures this object, so it must be removed before the object is gone; the
    // destructor does that with the id kept here.
    step_ = Loop::instance().addStep(Phase::Render, kStepOrder, [this] { update(); });
}

Audio::~Audio() {
    // find() rather than instance(): during Engine::reset() the loop may already be destroyed, and
    // get() would create a new one in the middle of the teardown.
    if (Loop* loop = Engine::find<Loop>()) loop->removeStep(step_);
}

void Audio::load(const nlohmann::json& document, const std::string& file) {
    if (!document.is_object()) throw DataError(file, file, "", "expected an object");
    // Unknown keys throw here and in each mixer, so a misspelt field is reported instead of being
    // ignored.
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "clips" && it.key() != "mixers") throw DataError(file, file, it.key(), "no such field");
    if (auto clips = document.find("clips"); clips != document.end()) {
        if (!clips->is_object()) throw DataError(file, "clips", "", "expected an object of clip lengths");
        for (auto it = clips->begin(); it != clips->end(); ++it) {
            if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() <= 0.0 ||
                it->get<double>() > 86400.0)
                throw DataError(file, it.key(), "length", "expected a length in seconds above 0");
            // Entries are registered as they are read, so a DataError further on leaves the
            // earlier ones in place.
            addClip(it.key(), it->get<float>());
        }
    }
    if (auto mixers = document.find("mixers"); mixers != document.end()) {
        if (!mixers->is_object()) throw DataError(file, "mixers", "", "expected an object of mixers");
        for (auto it = mixers->begin(); it != mixers->end(); ++it) {
            const std::string& name = it.key();
            if (!it->is_object()) throw DataError(file, name, "", "expected an object");
            for (auto f = it->begin(); f != it->end(); ++f)
                if (f.key() != "groups" && f.key() != "snapshots" && f.key() != "exposed")
                    throw DataError(file, name, f.key(), "no such field");
            // splitPath() cuts at the first slash, so a mixer named "A/B" could not be reached by
            // a path.
            if (name.find('/') != std::string::npos) throw DataError(file, name, "", "a mixer name has no '/'");
            addMixer(AudioMixer::create(name, namesOf(*it, file, name, "groups"), namesOf(*it, file, name, "snapshots"),
                                        namesOf(*it, file, name, "exposed")));
        }
    }
}

void Audio::track(AudioSource& source) { sources_.emplace_back(source); }

void Audio::addClip(std::string name, float length) {
    // The name is copied into the clip first, because the next line moves it into the map key.
    // Adding a known name replaces the map entry, while sources that hold the old clip keep it
    // alive.
    auto clip = std::make_shared<AudioClip>(AudioClip{name, length});
    clips_[std::move(name)] = std::move(clip);
}

// std::move is just a cast here; the pointer is moved inside the assignment, after name() has
// given the key.
void Audio::addMixer(std::shared_ptr<AudioMixer> mixer) { mixers_[mixer->name()] = std::move(mixer); }

std::shared_ptr<const AudioClip> Audio::clip(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::shared_ptr<AudioMixer> Audio::mixer(std::string_view name) const {
    auto it = mixers_.find(name);
    return it == mixers_.end() ? nullptr : it->second;
}

std::shared_ptr<const AudioMixerGroup> Audio::group(std::string_view path) const {
    auto [mixerName, item] = splitPath(path);
    std::shared_ptr<AudioMixer> m = mixer(mixerName);
    return m ? m->findGroup(item) : nullptr;
}

std::shared_ptr<const AudioMixerSnapshot> Audio::snapshot(std::string_view path) const {
    auto [mixerName, item] = splitPath(path);
    std::shared_ptr<AudioMixer> m = mixer(mixerName);
    return m ? m->findSnapshot(item) : nullptr;
}

void Audio::update() {
    std::erase_if(sources_, [](const Handle<AudioSource>& h) { return !h; });
    const float dt = Time::unscaledDeltaTime();
    for (const Handle<AudioSource>& h : sources_)
        if (AudioSource* s = h.get()) s->advance(dt);
}

void Audio::record(AudioJournalEntry entry) {
    // Makes room before adding, so the journal does not exceed kJournalLimit: at 20000 entries the
    // oldest one goes first.
    if (journal_.size() >= kJournalLimit) journal_.pop_front();
    journal_.push_back(std::move(entry));
}

size_t Audio::playingCount() const {
    return static_cast<size_t>(std::count_if(sources_.begin(), sources_.end(), [](const Handle<AudioSource>& h) {
        // Dead handles stay in the list until the next update(), so each one is checked here as
        // well.
        const AudioSource* s = h.get();
        return s && s->isPlaying();
    }));
}

} // namespace eng
