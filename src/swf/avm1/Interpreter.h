// The ActionScript 1/2 interpreter of one stage: the heap and the global object, the queue of
// actions the timelines report, clip events, timers, and the runner of decoded actions (one
// function per action, in actions/). It implements the runtime's script hooks.
#pragma once

#include "swf/avm1/Loads.h"
#include "swf/avm1/Value.h"
#include "swf/avm1/input/InputState.h"
#include "swf/avm1/object/Heap.h"
#include "swf/format/Action.h"
#include "swf/runtime/DisplayHandle.h"
#include "swf/runtime/ScriptHooks.h"

#include <QElapsedTimer>
#include <QString>
#include <deque>
#include <map>
#include <span>
#include <utility>
#include <vector>

namespace swf {
class Stage;
class PlayerHost;
namespace audio {
class StageSound;
}
}  // namespace swf

namespace swf::avm1 {

class Activation;
class Object;
class Scope;
class StageObject;
class FunctionObject;

// The objects every class file needs: the global object and the prototypes of the core classes.
struct Globals {
    Object* global = nullptr;
    Object* objectProto = nullptr;
    Object* functionProto = nullptr;
    Object* arrayProto = nullptr;
    Object* stringProto = nullptr;
    Object* numberProto = nullptr;
    Object* booleanProto = nullptr;
    Object* movieClipProto = nullptr;
    Object* buttonProto = nullptr;
    Object* videoProto = nullptr;
    Object* textFieldProto = nullptr;
    Object* errorProto = nullptr;
    // Any class's prototype by its global name, for classes built on others.
    std::map<QString, Object*> prototypes;
};

// How a run of actions ended: at its end, by Return, or by a branch out of the range it ran
// (Activation::pendingBranch says where to), which the enclosing run follows.
enum class Completion { Normal, Return, Branch };

class Interpreter : public ScriptHooks {
public:
    // Milliseconds of script time a frame may take before its scripts are stopped: long enough
    // for any honest frame, short enough that a runaway script leaves the window responsive soon.
    static constexpr int kFrameBudgetMs = 4000;
    void setFrameBudgetMs(int milliseconds) { frameBudgetMs_ = milliseconds; }

    explicit Interpreter(Stage& stage);
    ~Interpreter() override;
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    Stage& stage() const { return stage_; }
    PlayerHost& host() const;
    Heap& heap() { return heap_; }
    Globals& globals() { return globals_; }
    std::vector<Value>& stack() { return stack_; }
    // An empty block of the movie's version, for activations that run no actions of their own
    // (calling an event handler or a timer's function from the player).
    const SharedActions& nativeBlock();

    // Script hooks: what the timelines report.
    void frameActions(MovieClip& clip, const SharedActions& actions) override;
    void initActions(MovieClip& clip, const DoInitAction& init) override;
    void objectCreated(DisplayObject& object, const PlaceObject* placement) override;
    void objectRemoved(DisplayObject& object) override;
    bool awaitsUnload(DisplayObject& object) override;

    // The phases of a frame, in the order the player calls them.
    void beginFrame();       // a fresh stack and time budget (also before each input event)
    void queueEnterFrame();  // enterFrame events of every clip
    void runQueue();         // queued actions and events, including those queued meanwhile
    void runTimers();        // setInterval / setTimeout callbacks that are due
    void deliverLoads();     // files asked for on earlier frames
    void endFrame();         // fields show their variables; frees unreachable objects when enough were made

    // The script object of a display object, made on first use.
    StageObject* objectFor(DisplayObject& object);
    // What a script gets when it reaches a display object by name or depth: its object, or for a
    // kind scripts cannot address (a shape, static text...) its parent clip's. Null for neither.
    StageObject* addressableObjectFor(DisplayObject& object);
    // Runs a clip's event: its onClipEvent handlers for `event` (ClipEvent bits), then its method
    // `method` (onLoad, onEnterFrame...) if it has one.
    void queueClipEvent(DisplayObject& object, std::uint32_t event, const QString& method);

    // Runs a whole block on `target` (frame actions, clip events, init actions).
    void runBlock(const SharedActions& block, StageObject* target);
    // Runs [start, end) of the activation's block; used for whole blocks, function bodies, and
    // the bodies of try and with.
    Completion run(Activation& activation, std::uint32_t start, std::uint32_t end, Value& returned);

    // Called by every action: stops a script that ran past the frame's budget.
    void countStep() {
        if (++steps_ % 4096 == 0) checkBudget();
    }
    // A new object with Object.prototype, or with `proto`.
    Object* newObject(Object* proto = nullptr);
    Object* newArray(std::vector<Value> elements = {});
    // Registers a native function on `owner` (DontEnum, as the player's own methods are).
    FunctionObject* defineMethod(Object* owner, const QString& name,
                                 Value (*call)(Activation&, Object*, std::span<const Value>), std::uint32_t flags = 0);
    FunctionObject* newNativeFunction(Value (*call)(Activation&, Object*, std::span<const Value>),
                                      Value (*construct)(Activation&, Object*, std::span<const Value>) = nullptr);

    // setInterval / setTimeout.
    struct Timer {
        int id = 0;
        Object* object = nullptr;  // null: `function` is called; else object.method
        Value function;
        QString method;
        std::vector<Value> args;
        double interval = 0;
        double due = 0;
        bool repeat = true;
    };
    int addTimer(Timer timer);
    void removeTimer(int id);

    // Files scripts asked to load, answered on a later frame.
    LoadQueue& loads() { return loads_; }

    // Roots outside the heap's objects that scripts registered (listeners of Key, Mouse, Stage...).
    std::vector<Object*> extraRoots;

    // The mouse and keyboard as the movie last saw them.
    InputState input;

    // The prototype a method about to be called was found on, where its `super` starts looking
    // (set just before the call, taken by the function called).
    Object* callHome = nullptr;

    // How many getter, setter and watcher calls of each property (its owner and name) are
    // running; see PropertyCall.
    std::map<std::pair<const Object*, QString>, int> propertyCalls;

    // The stage quality as scripts set and read it (_quality, _highquality): 0 LOW, 1 MEDIUM,
    // 2 HIGH, 3 BEST.
    int stageQuality = 2;

    // Once code of a SWF 8 or later movie has asked for bounds in another clip's space, the
    // bounds of a clip that shows nothing read 2^27 twips there instead of 2^27 - 1 (see getBounds).
    bool emptyBoundsRounded = false;

    // Classes registered with Object.registerClass: linkage name -> constructor.
    std::map<QString, Object*> registeredClasses;

    // The stage's sound (null: the movie plays silently), and the Sound objects waiting for an
    // event of their sound (its end, a load), which stay alive until it comes.
    audio::StageSound* sound = nullptr;
    std::vector<Object*> waitingSounds;

    // A stopped script leaves a message for the host once per frame.
    void reportAbort(const QString& reason);
    // An exception no script caught, at the end of a frame script, event handler or timer.
    void reportUncaught(Activation& activation, const Value& thrown);

private:
    struct Queued {
        StageObject* object;
        bool requireOnStage;      // skipped once the object left the stage (unload events are not)
        SharedActions block;      // actions to run on the object, or
        std::uint32_t event = 0;  // a clip event (onClipEvent handlers, then the method)
        QString method;
        // A removed object lives on until its unload event ran.
        std::shared_ptr<DisplayObject> keepAlive = nullptr;
    };

    void installGlobals();
    void runQueued(const Queued& item);
    void runClipEvent(DisplayObject& object, std::uint32_t event, const QString& method);
    void checkBudget();
    void markRoots(Tracer& tracer);

    Stage& stage_;
    SharedActions nativeBlock_;
    Heap heap_;
    Globals globals_;
    std::vector<Value> stack_;
    std::deque<Queued> queue_;
    std::map<int, Timer> timers_;
    LoadQueue loads_;
    int lastTimerId_ = 0;
    QElapsedTimer frameClock_;
    int frameBudgetMs_ = kFrameBudgetMs;
    std::uint64_t steps_ = 0;
    bool abortedThisFrame_ = false;
    bool scriptsStopped_ = false;  // a script ran out of time: none runs any more
};

}  // namespace swf::avm1
