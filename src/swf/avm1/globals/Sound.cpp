// Sound: the levels of a clip's sounds or of the whole movie (volume, pan, transform), attached
// and loaded sounds started and stopped, their position, duration and events; stopAllSounds.
#include "swf/audio/AudioFormat.h"
#include "swf/audio/StageSound.h"
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/DisplayProperties.h"
#include "swf/avm1/SoundObject.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/PlayerHost.h"
#include "swf/runtime/Stage.h"

#include <cmath>

namespace swf::avm1 {
namespace {

// Whose sounds a Sound object reaches now: a clip, or null for the whole movie. None when its
// clip cannot be found (renamed or removed), or when the stage has no sound.
struct Owner {
    // The stage's sound system, taken from the interpreter. Every Owner that ownerOf returns has
    // it set.
    audio::StageSound* sound = nullptr;
    // Passed as-is to levels, setLevels, stopSounds and startSound, so a null here selects the
    // movie-wide set in each of them.
    DisplayObject* object = nullptr;
};

std::optional<Owner> ownerOf(Activation& activation, const SoundState& state) {
    audio::StageSound* sound = activation.vm().sound;
    // Without a sound system no owner exists, so every level, stop and position call that depends
    // on an owner does nothing.
    if (!sound) return std::nullopt;
    // A Sound constructed without a target argument has no stored path and controls the whole
    // movie.
    if (!state.target) return Owner{sound, nullptr};
    // The path is looked up anew each time, through variables as well as clip names.
    auto* target = dynamic_cast<StageObject*>(activation.resolveTarget(*state.target));
    DisplayObject* object = target ? target->display() : nullptr;
    // A path that resolves to nothing, or to an object that is not a stage object, also counts as
    // not found.
    if (!object) return std::nullopt;
    return Owner{sound, object};
}

// The movie whose library attachSound and stop(name) look in: the controlled clip's, else the
// calling script's.
std::shared_ptr<const Movie> libraryOf(Activation& activation, const Owner& owner) {
    // This applies only when the owner is a movie clip. A whole-movie owner (null object) or
    // another kind of display object falls through to the script's clip.
    if (auto* clip = dynamic_cast<MovieClip*>(owner.object)) return clip->moviePointer();
    if (MovieClip* clip = activation.targetClip()) return clip->moviePointer();
    // Used when no clip runs the script: the stage's root movie.
    return activation.vm().stage().moviePointer();
}

// An exported sound by its linkage name.
std::shared_ptr<const Sound> exportedSound(const std::shared_ptr<const Movie>& movie, const QString& name) {
    const std::optional<std::uint16_t> id = movie->exportedId(name);
    // A name the movie does not export gives no sound.
    if (!id) return nullptr;
    const Character* character = movie->character(*id);
    // An exported id that names a character other than a sound also gives null.
    const auto* sound = character ? std::get_if<Sound>(character) : nullptr;
    // The aliasing constructor makes the result share ownership with the movie while pointing at
    // the sound inside it.
    return sound ? std::shared_ptr<const Sound>(movie, sound) : nullptr;
}

// ---- construction ----

Value construct(Activation& activation, Object* self, std::span<const Value> args) {
    // Without an object to attach state to, the call does nothing.
    if (!self) return Value();
    // The state is made before the argument is checked, so `new Sound()` still gets state, with no
    // target, and controls the whole movie.
    SoundState& state = makeSoundState(activation.vm(), self);
    const Value target = arg(args, 0);
    if (target.isUndefined() || target.isNull()) return Value();
    auto* clip = dynamic_cast<StageObject*>(target.objectOrNull());
    DisplayObject* display = clip ? clip->display() : nullptr;
    // A clip is stored as its dotted path, not as a pointer, so ownerOf finds it again on each
    // call. Any other value is converted to a string and used as a path. For example, `new
    // Sound("_root.mc")` stores "_root.mc".
    state.target = display ? dotPath(*display) : activation.toString(target);
    return Value();
}

// ---- levels ----

using LevelsChange = void (*)(Activation&, audio::SoundLevels&, std::span<const Value>);

// Reads the levels of the object's owner, or changes them.
Value readLevels(Activation& activation, Object* self, Value (*read)(Activation&, const audio::SoundLevels&)) {
    const SoundState* state = soundStateOf(self);
    const auto owner = state ? ownerOf(activation, *state) : std::nullopt;
    // Undefined when the object has no Sound state or its owner cannot be found.
    return owner ? read(activation, owner->sound->levels(owner->object)) : Value();
}

// Read-modify-write: copy the owner's current levels, let `change` edit the copy, then store it.
// Fields the change does not touch keep their values.
Value changeLevels(Activation& activation, Object* self, std::span<const Value> args, LevelsChange change) {
    const SoundState* state = soundStateOf(self);
    const auto owner = state ? ownerOf(activation, *state) : std::nullopt;
    // This guard is what lets every change callback read v[0] without a size check.
    if (!owner || args.empty()) return Value();
    audio::SoundLevels levels = owner->sound->levels(owner->object);
    change(activation, levels, args);
    owner->sound->setLevels(owner->object, levels);
    return Value();
}

Value getVolume(Activation& activation, Object* self, std::span<const Value>) {
    return readLevels(activation, self, [](Activation&, const audio::SoundLevels& l) { return Value(l.volume); });
}

Value setVolume(Activation& activation, Object* self, std::span<const Value> args) {
    return changeLevels(activation, self, args, [](Activation& a, audio::SoundLevels& l, std::span<const Value> v) {
        // The argument goes through toInt32 with no range check here. Any limits are left to
        // SoundLevels.
        l.volume = a.toInt32(v[0]);
    });
}

Value getPan(Activation& activation, Object* self, std::span<const Value>) {
    // Pan is read through a SoundLevels method, not a field.
    return readLevels(activation, self, [](Activation&, const audio::SoundLevels& l) { return Value(l.pan()); });
}

Value setPan(Activation& activation, Object* self, std::span<const Value> args) {
    return changeLevels(activation, self, args, [](Activation& a, audio::SoundLevels& l, std::span<const Value> v) {
        // Pan is written through SoundLevels::setPan, not assigned to a field.
        l.setPan(a.toInt32(v[0]));
    });
}

// Pairs a property name on a transform object with the SoundLevels member it maps to, so
// getTransform and setTransform share one table.
struct Weight {
    const char* name;
    int audio::SoundLevels::*field;
};
// This order is also the order in which getTransform defines the properties: ll, lr, rr, rl.
constexpr Weight kWeights[] = {{"ll", &audio::SoundLevels::leftToLeft},
                               {"lr", &audio::SoundLevels::leftToRight},
                               {"rr", &audio::SoundLevels::rightToRight},
                               {"rl", &audio::SoundLevels::rightToLeft}};

Value getTransform(Activation& activation, Object* self, std::span<const Value>) {
    return readLevels(activation, self, [](Activation& a, const audio::SoundLevels& l) {
        // Each call builds a new object. Editing it changes nothing until it is passed to
        // setTransform.
        Object* transform = a.vm().newObject();
        for (const Weight& weight : kWeights)
            transform->define(QString::fromLatin1(weight.name), Value(l.*weight.field));
        return Value(transform);
    });
}

// The weights the object names change; those it leaves out keep their values.
Value setTransform(Activation& activation, Object* self, std::span<const Value> args) {
    return changeLevels(activation, self, args, [](Activation& a, audio::SoundLevels& l, std::span<const Value> v) {
        // A non-object argument leaves the levels as they were. changeLevels still writes them
        // back unchanged.
        if (!v[0].isObject()) return;
        for (const Weight& weight : kWeights) {
            const Value value = a.getMember(v[0], QString::fromLatin1(weight.name));
            // For example, `setTransform({ll: 50})` sets leftToLeft to 50 and leaves lr, rr and rl
            // alone.
            if (!value.isUndefined()) l.*weight.field = a.toInt32(value);
        }
    });
}

// ---- playing ----

Value attachSound(Activation& activation, Object* self, std::span<const Value> args) {
    SoundState* state = soundStateOf(self);
    // attachSound does not need an owner. A missing clip or no audio gives an empty Owner, and the
    // library falls back to the calling script's clip or the stage.
    if (!state || args.empty()) return Value();
    const auto owner = ownerOf(activation, *state);
    // A name that is not found stores null, which detaches any sound attached before.
    state->sound = exportedSound(libraryOf(activation, owner.value_or(Owner{})), activation.toString(args[0]));
    // Clearing the voice stops getPosition from following a voice of the previously attached
    // sound.
    state->voice = 0;
    state->lastPositionMs = 0;
    return Value();
}

// start(secondOffset, loops): the sound from that many seconds in, played `loops` times.
std::uint64_t startVoice(Activation& activation, SoundState& state, double offset, double loops) {
    // When the clip cannot be found, the voice starts with a null object, that is, for the whole
    // movie.
    const auto owner = ownerOf(activation, state);
    audio::StageSound* sound = activation.vm().sound;
    // 0 means no voice; start and loadSound store it as such.
    if (!state.sound || !sound) return 0;
    SoundInfo info;
    if (std::isfinite(offset) && offset > 0)
        info.inPoint = static_cast<std::uint32_t>(std::min(offset, 86400.0) * audio::kOutputRate);
    // Loop counts of 1 or less, NaN and infinity keep SoundInfo's default. Larger counts are
    // capped at 65535 and truncated, so 2.9 plays 2 times.
    if (std::isfinite(loops) && loops > 1) info.loops = static_cast<std::uint16_t>(std::min(loops, 65535.0));
    return sound->startSound(state.sound, info, owner ? owner->object : nullptr);
}

Value start(Activation& activation, Object* self, std::span<const Value> args) {
    SoundState* state = soundStateOf(self);
    if (!state) return Value();
    const double offset = args.empty() ? 0 : activation.toNumber(args[0]);
    // Missing arguments mean offset 0 and a single loop.
    const double loops = args.size() < 2 ? 1 : activation.toNumber(args[1]);
    // The new voice id replaces the old one without stopping it, so an earlier voice plays on but
    // is no longer tracked by getPosition.
    state->voice = startVoice(activation, *state, offset, loops);
    state->lastPositionMs = 0;
    // Only an object whose voice actually started is registered for sound events.
    if (state->voice) waitForSoundEvents(activation.vm(), self);
    return Value();
}

// stop(): every sound of the owner (of the movie for a Sound of no clip); stop(name): that
// exported sound's.
Value stop(Activation& activation, Object* self, std::span<const Value> args) {
    const SoundState* state = soundStateOf(self);
    const auto owner = state ? ownerOf(activation, *state) : std::nullopt;
    if (!owner) return Value();
    if (args.empty()) {
        owner->sound->stopSounds(owner->object);
        return Value();
    }
    // A name the library does not export stops nothing.
    const auto sound = exportedSound(libraryOf(activation, *owner), activation.toString(args[0]));
    if (sound) owner->sound->stopSounds(owner->object, sound.get());
    return Value();
}

Value getDuration(Activation&, Object* self, std::span<const Value>) {
    const SoundState* state = soundStateOf(self);
    // Undefined until a sound is attached or loaded.
    return state && state->sound ? Value(soundDurationMs(*state->sound)) : Value();
}

// Milliseconds into the current loop of the voice started last.
Value getPosition(Activation& activation, Object* self, std::span<const Value>) {
    SoundState* state = soundStateOf(self);
    if (!state || !state->sound) return Value();
    audio::StageSound* sound = activation.vm().sound;
    // The voice is queried only while one is recorded and audio exists. When the query gives no
    // position, the last stored value is returned instead. For example, 1.5 × kOutputRate samples
    // becomes 1500 ms.
    if (const auto samples = state->voice && sound ? sound->position(state->voice) : std::nullopt)
        state->lastPositionMs = std::floor(*samples * 1000.0 / audio::kOutputRate);
    return state->lastPositionMs;
}

// Backs setDuration and setPosition, which accept any arguments and change nothing.
Value doNothing(Activation&, Object*, std::span<const Value>) { return Value(); }

// ---- loading ----

// loadSound(url, isStreaming): an MP3 file next to the movie. A streaming sound plays at once;
// an event sound waits for start(). onID3 and onLoad follow with the next frame.
Value loadSound(Activation& activation, Object* self, std::span<const Value> args) {
    SoundState* state = soundStateOf(self);
    if (!state || args.empty()) return Value();
    Interpreter& vm = activation.vm();
    const auto bytes = vm.host().readMovieFile(activation.toString(args[0]));
    // A file that cannot be read becomes an empty span, so parsing fails below.
    const auto data = bytes ? std::span(reinterpret_cast<const std::uint8_t*>(bytes->constData()),
                                        static_cast<std::size_t>(bytes->size()))
                            : std::span<const std::uint8_t>();
    const auto file = parseMp3File(data);
    state->voice = 0;
    state->lastPositionMs = 0;
    // The previous sound is dropped before the parse result is checked, so a failed load leaves
    // the object with no sound.
    state->sound.reset();
    // Set even on failure, to the number of bytes read; a missing file gives 0.
    state->bytesTotal = data.size();
    state->loadPending = file.has_value();
    // The object is registered for events whether or not parsing succeeded.
    waitForSoundEvents(vm, self);
    if (!file) return Value();
    auto sound = std::make_shared<Sound>();
    sound->encoding = file->encoding;
    sound->sampleCount = file->sampleCount;
    // Only the span of MP3 frames that the parser located is copied into the sound.
    const auto frames = data.subspan(file->framesOffset, file->framesLength);
    sound->data.assign(frames.begin(), frames.end());
    state->sound = std::move(sound);
    state->id3 = file->id3;
    // onID3 is marked pending only when tags were found.
    state->id3Pending = !file->id3.empty();
    // A true second argument starts the sound once from the beginning. Registration happened
    // above.
    if (activation.toBoolean(arg(args, 1))) state->voice = startVoice(activation, *state, 0, 1);
    return Value();
}

Value getBytesLoaded(Activation&, Object* self, std::span<const Value>) {
    const SoundState* state = soundStateOf(self);
    // The whole file is read at once, so loaded and total are the same figure. Both are undefined
    // before any loadSound.
    return state && state->bytesTotal ? Value(static_cast<double>(*state->bytesTotal)) : Value();
}

Value getBytesTotal(Activation& activation, Object* self, std::span<const Value> args) {
    return getBytesLoaded(activation, self, args);
}

Value stopAllSounds(Activation& activation, Object*, std::span<const Value>) {
    // A null object stops the movie-wide set, whatever clip runs the script.
    if (audio::StageSound* sound = activation.vm().sound) sound->stopSounds(nullptr);
    return Value();
}

}  // namespace

AVM1_GLOBAL_CLASS(Sound, 2) {
    ClassSetup sound = defineClass(vm, QStringLiteral("Sound"), &construct);
    Object* proto = sound.prototype;
    // These methods are defined without a version flag, unlike the group below.
    for (const auto& [name, call] : {std::pair{"getPan", &getPan},
                                     {"getTransform", &getTransform},
                                     {"getVolume", &getVolume},
                                     {"setPan", &setPan},
                                     {"setTransform", &setTransform},
                                     {"setVolume", &setVolume},
                                     {"stop", &stop},
                                     {"attachSound", &attachSound},
                                     {"start", &start}})
        vm.defineMethod(proto, QString::fromLatin1(name), call);
    // Movies before SWF 6 see none of these.
    for (const auto& [name, call] : {std::pair{"getDuration", &getDuration},
                                     {"setDuration", &doNothing},
                                     {"getPosition", &getPosition},
                                     {"setPosition", &doNothing},
                                     {"loadSound", &loadSound},
                                     {"getBytesLoaded", &getBytesLoaded},
                                     {"getBytesTotal", &getBytesTotal}})
        vm.defineMethod(proto, QString::fromLatin1(name), call, OnlySwf6Up);
    // These are getter-only properties that reuse getDuration and getPosition. The flags hide them
    // from enumeration and deletion and limit them to SWF 6 and later.
    for (const auto& [name, getter] : {std::pair{"duration", &getDuration}, {"position", &getPosition}}) {
        Property& property = proto->own().add(QString::fromLatin1(name));
        property.getter = vm.newNativeFunction(getter);
        property.flags = DontEnum | DontDelete | OnlySwf6Up;
    }
    // stopAllSounds is defined on the global object, not on Sound.
    vm.defineMethod(vm.globals().global, QStringLiteral("stopAllSounds"), &stopAllSounds);
}

}  // namespace swf::avm1
