// What a Sound object keeps (whose sounds it controls, the sound attached or loaded, the voice it
// started last), and the events Sound objects wait for: the end of their sound, a load and its
// ID3 tags, dispatched once a frame.
#pragma once

#include "swf/avm1/object/Object.h"
#include "swf/format/Mp3File.h"
#include "swf/format/Sound.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace swf::avm1 {

class Interpreter;

class SoundState : public Object {
public:
    SoundState() : Object(nullptr) {}

    // The path of the clip whose sounds the object controls; none: the whole movie's.
    std::optional<QString> target;
    std::shared_ptr<const Sound> sound;  // attached or loaded; null before either
    std::uint64_t voice = 0;             // the voice started last, while it plays
    double lastPositionMs = 0;           // where that voice was when last asked, or its end

    // loadSound: what was read, and the events still to tell.
    std::optional<std::size_t> bytesTotal;
    std::vector<Id3Field> id3;
    bool id3Pending = false;
    std::optional<bool> loadPending;  // the success onLoad is to report
};

// The state the Sound constructor gave `object` (also when it ran on a subclass's instance);
// null for any other object.
SoundState* soundStateOf(Object* object);
SoundState& makeSoundState(Interpreter& vm, Object* object);

// Keeps `object` alive until the events of its sound have been told.
void waitForSoundEvents(Interpreter& vm, Object* object);
// Once a frame, after the sound was brought up to date: onID3, onLoad and onSoundComplete of the
// objects whose events came.
void dispatchSoundEvents(Interpreter& vm);

// The length of a sound in milliseconds, from its declared sample count.
double soundDurationMs(const Sound& sound);

}  // namespace swf::avm1
