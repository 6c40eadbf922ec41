/*
 * Loads the audio model, the templates and the sound list, and refuses clip, group and snapshot
 * names the model does not have. The check reuses the describe methods: AudioNameCheck goes in as
 * the visitor, walks nested fields and builds the path an error reports. CheckTree runs it over
 * template components and LoadSounds over each listed sound. Load has to come before LoadSounds,
 * because the check asks the loaded audio model.
 */
#include "game/services/audio/AudioDefaults.h"

#include <set>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/data/Assets.h"
#include "engine/data/DataError.h"
#include "game/services/audio/MusicPlayer.h"
#include "game/services/audio/RandomSoundSnapshotsPlayer.h"
#include "game/services/audio/SoundAnimationPlayer.h"
#include "game/services/audio/SoundButtonPlayer.h"
#include "game/services/audio/SoundDemo.h"
#include "game/services/audio/SoundLoopPlayer.h"
#include "game/services/audio/SoundStartPlayer.h"

namespace game {

namespace {

struct SoundList {
    std::vector<AudioHitInfo> sounds;
    template <class V>
    void describe(V& v) {
        v("sounds", sounds);
    }
};

// A type trait is needed because std::is_same_v can compare with one SnapshotOption<P> only, while
// this matches it for whatever P.
template <class T>
struct IsSnapshotOption : std::false_type {};
template <class P>
struct IsSnapshotOption<SnapshotOption<P>> : std::true_type {};

// Walks described fields and refuses names the audio model does not know.
struct AudioNameCheck {
    // These are references. Brace initialisation keeps a temporary bound here alive as long as the
    // check, which LoadSounds relies on when it passes kSounds; parentheses would leave the
    // reference dangling.
    const std::string& file;
    const std::string& record;
    std::string path;

    // Joins names with dots and vector places with brackets: a field "hit" inside the third entry
    // of "list" is reported as "list[2].hit".
    template <class F>
    void operator()(std::string_view name, F& field) {
        Visit(field, path.empty() ? std::string(name) : path + "." + std::string(name));
    }

    // The AudioHit branch must stand before the describe branch, since AudioHit has a describe too
    // and its names would otherwise pass as plain strings. Empty names are allowed, and fields
    // that fit no branch are skipped.
    template <class F>
    void Visit(F& field, const std::string& at) {
        if constexpr (std::is_same_v<F, AudioHit>) {
            for (size_t i = 0; i < field.audio.size(); ++i)
                if (!field.audio[i].empty() && !eng::Audio::instance().clip(field.audio[i]))
                    Fail(at + ".audio[" + std::to_string(i) + "]", "unknown clip '" + field.audio[i] + "'");
            if (!field.group.empty() && !eng::Audio::instance().group(field.group))
                Fail(at + ".group", "unknown mixer group '" + field.group + "'");
        } else if constexpr (IsSnapshotOption<F>::value) {
            CheckSnapshot(field.snapshot, at + ".snapshot");
            CheckSnapshot(field.snapshotOnExit, at + ".snapshotOnExit");
        } else if constexpr (eng::IsVector<F>::value) {
            for (size_t i = 0; i < field.size(); ++i) Visit(field[i], at + "[" + std::to_string(i) + "]");
        } else if constexpr (requires(F& f, AudioNameCheck& v) { f.describe(v); }) {
            // The nested walker carries the longer path, so this one's path stays right for the
            // fields that follow.
            AudioNameCheck nested{file, record, at};
            field.describe(nested);
        }
    }

    void CheckSnapshot(const std::string& name, const std::string& at) const {
        if (!name.empty() && !eng::Audio::instance().snapshot(name)) Fail(at, "unknown mixer snapshot '" + name + "'");
    }
    [[noreturn]] void Fail(const std::string& field, const std::string& what) const {
        throw eng::DataError(file, record, field, what);
    }
};

// True means the component was of type T and passed; a bad name leaves by exception instead.
template <class T>
bool CheckAs(eng::Component& c, const std::string& file, const std::string& record) {
    T* typed = dynamic_cast<T*>(&c);
    if (!typed) return false;
    AudioNameCheck check{file, record, {}};
    typed->describe(check);
    return true;
}

void CheckTree(const eng::Object& o, const std::string& file, const std::string& record) {
    for (size_t i = 0; i < o.componentCount(); ++i) {
        eng::Component& c = o.component(i);
        // The chain stops at the first type that fits. A new component type that holds audio names
        // must be added here, or its names go unchecked.
        CheckAs<MusicPlayer>(c, file, record) || CheckAs<SoundSnapshotsPlayer>(c, file, record) ||
            CheckAs<RandomSoundSnapshotsPlayer>(c, file, record) || CheckAs<AudioHitScriptable>(c, file, record) ||
            CheckAs<SoundStartPlayer>(c, file, record) || CheckAs<SoundButtonPlayer>(c, file, record) ||
            CheckAs<SoundLoopPlayer>(c, file, record) || CheckAs<SoundAnimationPlayer>(c, file, record) ||
            CheckAs<SoundDemo>(c, file, record);
    }
    for (const auto& child : o.children()) CheckTree(*child, file, record);
}

} // namespace

void AudioDefaults::Load() {
    // The model comes first, since CheckTree looks names up in it.
    eng::Audio::instance().load(eng::Assets::readJson(kAudio), kAudio);
    eng::Assets::instance().loadTemplates(kTemplates);
    // Read again just for the template names, through which the loaded objects are found; a name
    // without a loaded template is skipped.
    const nlohmann::json templates = eng::Assets::readJson(kTemplates);
    for (const auto& node : templates.at("templates")) {
        const std::string name = node.value("name", std::string());
        if (const eng::Object* o = eng::Assets::instance().findTemplate(name)) CheckTree(*o, kTemplates, name);
    }
}

std::vector<AudioHitInfo> AudioDefaults::LoadSounds() {
    SoundList list = eng::Assets::readRecord<SoundList>(kSounds, "sounds");
    std::set<std::string> keys;
    for (size_t i = 0; i < list.sounds.size(); ++i) {
        const AudioHitInfo& sound = list.sounds[i];
        // A sound without a key is reported by its place, such as "sounds[3]".
        const std::string record = sound.Name.empty() ? "sounds[" + std::to_string(i) + "]" : sound.Name;
        if (sound.Name.empty()) throw eng::DataError(kSounds, record, "Name", "a sound needs a key");
        if (!keys.insert(sound.Name).second) throw eng::DataError(kSounds, record, "Name", "the key is listed twice");
        AudioNameCheck check{kSounds, record, {}};
        // The cast is allowed because list itself is not const; describe is non-const since
        // readers fill fields through it, while this visitor only reads them.
        const_cast<AudioHitInfo&>(sound).describe(check);
    }
    // A member of a local is not moved implicitly on return, so without std::move the whole list
    // would be copied.
    return std::move(list.sounds);
}

} // namespace game
