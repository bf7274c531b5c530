// System: System.security (the sandbox a local movie plays in; domains a movie allows are noted
// and change nothing, as nothing is fetched), System.capabilities (what this program is), and
// useCodepage, setClipboard and showSettings.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/runtime/Stage.h"

namespace swf::avm1 {
namespace {

// FileAttributes: the movie asked for network access instead of local files.
constexpr std::uint32_t kUseNetwork = 0x01;

// Read on each access from the playing movie: attributes with this bit set give
// "localWithNetwork", without it "localWithFile".
Value sandboxType(Activation& activation, Object*, std::span<const Value>) {
    const bool network = activation.vm().stage().movie().fileAttributes & kUseNetwork;
    return network ? QStringLiteral("localWithNetwork") : QStringLiteral("localWithFile");
}

// Shared by every method that has no effect here; returns undefined whatever it is given.
Value nothing(Activation&, Object*, std::span<const Value>) { return Value(); }

// Hidden, undeletable and read-only, so scripts cannot change what is reported.
void defineValue(Object* owner, const char* name, const Value& value) {
    owner->define(QString::fromLatin1(name), value, DontEnum | DontDelete | ReadOnly);
}

// Every value is fixed here rather than asked of the machine: screenResolutionX is 1920 whatever
// the display.
void installCapabilities(Interpreter& vm, Object* system) {
    Object* capabilities = vm.newObject();
    system->define(QStringLiteral("capabilities"), Value(capabilities), DontEnum);
    defineValue(capabilities, "os", QStringLiteral("Linux"));
    defineValue(capabilities, "manufacturer", QStringLiteral("REEL VORTEX"));
    defineValue(capabilities, "version", QStringLiteral("LNX 10,0,0,0"));
    defineValue(capabilities, "playerType", QStringLiteral("StandAlone"));
    defineValue(capabilities, "language", QStringLiteral("en"));
    defineValue(capabilities, "screenResolutionX", Value(1920));
    defineValue(capabilities, "screenResolutionY", Value(1080));
    defineValue(capabilities, "screenDPI", Value(72));
    defineValue(capabilities, "pixelAspectRatio", Value(1));
    defineValue(capabilities, "screenColor", QStringLiteral("color"));
    defineValue(capabilities, "isDebugger", Value(false));
    defineValue(capabilities, "localFileReadDisable", Value(false));
    defineValue(capabilities, "avHardwareDisable", Value(true));
    defineValue(capabilities, "hasAccessibility", Value(false));
    defineValue(capabilities, "hasAudio", Value(true));
    defineValue(capabilities, "hasAudioEncoder", Value(false));
    defineValue(capabilities, "hasMP3", Value(true));
    defineValue(capabilities, "hasPrinting", Value(false));
    defineValue(capabilities, "hasScreenBroadcast", Value(false));
    defineValue(capabilities, "hasScreenPlayback", Value(false));
    defineValue(capabilities, "hasStreamingAudio", Value(true));
    defineValue(capabilities, "hasStreamingVideo", Value(false));
    defineValue(capabilities, "hasVideoEncoder", Value(false));
    defineValue(capabilities, "hasEmbeddedVideo", Value(false));
    defineValue(capabilities, "hasIME", Value(true));
}

}  // namespace

// System itself is hidden on the global object; useCodepage and exactSettings are plain hidden
// properties scripts may overwrite.
AVM1_GLOBAL_CLASS(System, 12) {
    Object* system = vm.newObject();
    vm.globals().global->define(QStringLiteral("System"), Value(system), DontEnum);
    system->define(QStringLiteral("useCodepage"), Value(false), DontEnum);
    system->define(QStringLiteral("exactSettings"), Value(true), DontEnum);
    // Both take any arguments and do nothing.
    vm.defineMethod(system, QStringLiteral("setClipboard"), &nothing);
    vm.defineMethod(system, QStringLiteral("showSettings"), &nothing);

    Object* security = vm.newObject();
    system->define(QStringLiteral("security"), Value(security), DontEnum);
    // A getter without a setter, so assigning sandboxType does not change what it reports.
    defineAccessor(vm, security, QStringLiteral("sandboxType"), &sandboxType, nullptr, DontEnum);
    // The domain and policy methods accept anything and change nothing.
    vm.defineMethod(security, QStringLiteral("allowDomain"), &nothing);
    vm.defineMethod(security, QStringLiteral("allowInsecureDomain"), &nothing);
    vm.defineMethod(security, QStringLiteral("loadPolicyFile"), &nothing);
    installCapabilities(vm, system);
}

}  // namespace swf::avm1
