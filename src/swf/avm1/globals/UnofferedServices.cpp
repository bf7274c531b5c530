// Classes for what this player does not offer: cameras and microphones, streamed video and
// remote connections, sockets, printing, local shared objects, accessibility aids and the input
// method's script interface. Movies test for them, so they exist, and they answer as a player
// without the service does: no device, no connection, nothing stored, nothing printed.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"

namespace swf::avm1 {
namespace {

Value nothing(Activation&, Object*, std::span<const Value>) { return Value(); }
Value null(Activation&, Object*, std::span<const Value>) { return Value(Null{}); }
Value no(Activation&, Object*, std::span<const Value>) { return false; }
Value emptyArray(Activation& activation, Object*, std::span<const Value>) { return activation.vm().newArray(); }

// A class whose constructor keeps the new object as it is.
ClassSetup plainClass(Interpreter& vm, const char* name) {
    return defineClass(vm, QString::fromLatin1(name), &nothing);
}

void methods(Interpreter& vm, Object* owner, std::initializer_list<const char*> names, NativeCall call) {
    for (const char* name : names) vm.defineMethod(owner, QString::fromLatin1(name), call);
}

// Camera.get() and Microphone.get() find no device.
void installDevices(Interpreter& vm) {
    for (const char* name : {"Camera", "Microphone"}) {
        const ClassSetup device = plainClass(vm, name);
        vm.defineMethod(device.constructor, QStringLiteral("get"), &null);
        defineAccessor(vm, device.constructor, QStringLiteral("names"), &emptyArray, nullptr, DontEnum);
    }
}

// Nothing connects: connect() answers false and isConnected stays false.
void installConnections(Interpreter& vm) {
    const ClassSetup connection = plainClass(vm, "NetConnection");
    connection.prototype->define(QStringLiteral("isConnected"), Value(false), DontEnum);
    methods(vm, connection.prototype, {"connect"}, &no);
    methods(vm, connection.prototype, {"close", "call", "addHeader"}, &nothing);
    methods(vm, plainClass(vm, "NetStream").prototype,
            {"play", "pause", "seek", "close", "setBufferTime", "attachAudio", "attachVideo", "publish", "receiveAudio",
             "receiveVideo", "send"},
            &nothing);
    const ClassSetup socket = plainClass(vm, "XMLSocket");
    methods(vm, socket.prototype, {"connect", "send"}, &no);
    methods(vm, socket.prototype, {"close"}, &nothing);
}

void installStorageAndPrinting(Interpreter& vm) {
    // The player's answer when a movie may not store anything on this machine.
    const ClassSetup shared = plainClass(vm, "SharedObject");
    methods(vm, shared.constructor, {"getLocal", "getRemote"}, &null);
    const ClassSetup printJob = plainClass(vm, "PrintJob");
    methods(vm, printJob.prototype, {"start", "addPage"}, &no);
    methods(vm, printJob.prototype, {"send"}, &nothing);
}

void installAccessibilityAndIme(Interpreter& vm) {
    Object* accessibility = vm.newObject();
    vm.globals().global->define(QStringLiteral("Accessibility"), Value(accessibility), DontEnum);
    methods(vm, accessibility, {"isActive"}, &no);
    methods(vm, accessibility, {"updateProperties", "sendEvent"}, &nothing);

    // The window's input method serves text fields; scripts cannot steer it.
    const Property* system = vm.globals().global->own().find(QStringLiteral("System"), true);
    if (Object* owner = system ? system->value.objectOrNull() : nullptr) {
        Object* ime = vm.newObject();
        owner->define(QStringLiteral("IME"), Value(ime), DontEnum);
        methods(vm, ime,
                {"getEnabled", "setEnabled", "setConversionMode", "doConversion", "setCompositionString",
                 "addListener", "removeListener"},
                &no);
    }
}

}  // namespace

AVM1_GLOBAL_CLASS(UnofferedServices, 13) {
    installDevices(vm);
    installConnections(vm);
    installStorageAndPrinting(vm);
    installAccessibilityAndIme(vm);
}

}  // namespace swf::avm1
