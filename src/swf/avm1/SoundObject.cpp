#include "swf/avm1/SoundObject.h"

#include "swf/audio/AudioFormat.h"
#include "swf/audio/StageSound.h"
#include "swf/avm1/Activation.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/object/Scope.h"

#include <algorithm>

namespace swf::avm1 {
namespace {

// The state hangs on the object under a name no movie can write (movie strings end at a zero),
// hidden from for..in and fixed, so a subclass's instance carries it as well as the object
// `new Sound` made.
const QString& stateName() {
    static const QString name = QString(QChar(0)) + QStringLiteral("sound");
    return name;
}

struct SoundEvent {
    Object* object;
    QString method;
    std::vector<Value> args;
};

void runEvent(Interpreter& vm, const SoundEvent& event) {
    Activation activation(vm, std::make_shared<ActionBlock>(), nullptr, nullptr, nullptr, 0);
    activation.setScope(vm.heap().make<Scope>(Scope::Kind::Global, vm.globals().global, nullptr));
    try {
        activation.callMethod(Value(event.object), event.method, event.args);
    } catch (const ScriptThrow&) {
    } catch (const ScriptAbort& abort) {
        vm.reportAbort(abort.reason);
    }
    vm.runQueue();
}

Object* id3Object(Interpreter& vm, const std::vector<Id3Field>& fields) {
    Object* id3 = vm.newObject();
    for (const Id3Field& field : fields) id3->define(field.name, Value(field.value));
    return id3;
}

}  // namespace

SoundState* soundStateOf(Object* object) {
    if (!object) return nullptr;
    const Property* property = object->own().find(stateName(), true);
    return property ? dynamic_cast<SoundState*>(property->value.objectOrNull()) : nullptr;
}

SoundState& makeSoundState(Interpreter& vm, Object* object) {
    auto* state = vm.heap().make<SoundState>();
    object->define(stateName(), Value(state), DontEnum | DontDelete | ReadOnly);
    return *state;
}

void waitForSoundEvents(Interpreter& vm, Object* object) {
    if (std::find(vm.waitingSounds.begin(), vm.waitingSounds.end(), object) == vm.waitingSounds.end())
        vm.waitingSounds.push_back(object);
}

double soundDurationMs(const Sound& sound) {
    const int rate = audio::codecRate(sound.encoding);
    return rate > 0 ? std::floor(sound.sampleCount * 1000.0 / rate) : 0;
}

void dispatchSoundEvents(Interpreter& vm) {
    if (!vm.sound) return;
    const std::vector<std::uint64_t> finished = vm.sound->takeFinished();
    std::vector<SoundEvent> events;
    std::vector<Object*> waiting;
    for (Object* object : vm.waitingSounds) {
        SoundState* state = soundStateOf(object);
        if (!state) continue;
        if (state->id3Pending) {
            state->id3Pending = false;
            object->define(QStringLiteral("id3"), Value(id3Object(vm, state->id3)), DontEnum);
            events.push_back({object, QStringLiteral("onID3"), {}});
        }
        if (state->loadPending) {
            events.push_back({object, QStringLiteral("onLoad"), {Value(*state->loadPending)}});
            state->loadPending.reset();
        }
        if (state->voice && std::ranges::find(finished, state->voice) != finished.end()) {
            state->voice = 0;
            if (state->sound) state->lastPositionMs = soundDurationMs(*state->sound);
            events.push_back({object, QStringLiteral("onSoundComplete"), {}});
        } else if (state->voice && !vm.sound->isPlaying(state->voice)) {
            state->voice = 0;  // stopped
        }
        if (state->voice) waiting.push_back(object);
    }
    vm.waitingSounds = std::move(waiting);
    for (const SoundEvent& event : events) runEvent(vm, event);
}

}  // namespace swf::avm1
