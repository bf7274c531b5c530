/*
 * Runs a movie's scripts. It builds the global objects, gives each display object one cached
 * script object, and turns what the timelines report (frame actions, placements, removals) into a
 * queue that runQueue drains in order. A queued item is either an action block run against its
 * clip, or a clip event that runs the clip's matching clip actions and then calls a named method.
 * run steps through a block's actions and counts each step. checkBudget throws ScriptAbort past
 * the frame's time budget or the object limit. endFrame collects the heap from roots that include
 * the globals, the queue, the timers and every clip's script object.
 */
#include "swf/avm1/Interpreter.h"

#include "swf/avm1/Activation.h"
#include "swf/avm1/Broadcaster.h"
#include "swf/avm1/FieldVariables.h"
#include "swf/runtime/EditTextObject.h"
#include "swf/avm1/actions/Actions.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/input/Focus.h"
#include "swf/avm1/input/ScriptCall.h"
#include "swf/avm1/object/ArrayObject.h"
#include "swf/avm1/object/FunctionObject.h"
#include "swf/avm1/object/Scope.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/Stage.h"

#include <algorithm>

namespace swf::avm1 {
namespace {

// Collect when this many objects were made since the last collection (or half the live ones).
constexpr std::size_t kCollectAfter = 20000;
// Heap size at which a running script is stopped: a movie building objects without bound.
constexpr std::size_t kMaxObjects = 20'000'000;

// Pre-order and depth-first: an object comes before its children, and children come in the order
// children() yields them. objectRemoved relies on this to put the removed object first.
void collectClips(DisplayObject& object, std::vector<DisplayObject*>& out) {
    out.push_back(&object);
    if (auto* clip = dynamic_cast<MovieClip*>(&object))
        for (const auto& [depth, child] : clip->children()) collectClips(*child, out);
}

}  // namespace

Interpreter::Interpreter(Stage& stage) : stage_(stage) {
    // Globals are installed before the interpreter becomes the stage's hooks, so every report from
    // the stage finds the prototypes that objectFor hands out.
    installGlobals();
    stage_.setHooks(this);
}

// Unhooks so the stage makes no more reports to a destroyed interpreter.
Interpreter::~Interpreter() { stage_.setHooks(nullptr); }

PlayerHost& Interpreter::host() const { return stage_.host(); }

const SharedActions& Interpreter::nativeBlock() {
    // Made once, on first use. It is an empty block carrying the movie's SWF version, used for
    // activations that run native calls such as constructors, handlers and timers.
    if (!nativeBlock_) {
        auto block = std::make_shared<ActionBlock>();
        block->swfVersion = stage_.movie().header.version;
        nativeBlock_ = std::move(block);
    }
    return nativeBlock_;
}

void Interpreter::installGlobals() {
    // Object.prototype and Function.prototype come first: every other object is built on them.
    globals_.objectProto = heap_.make<Object>(nullptr);
    globals_.functionProto = heap_.make<Object>(globals_.objectProto);
    // _global is bare: it inherits nothing, not even toString or valueOf.
    globals_.global = heap_.make<Object>(nullptr);
    for (const GlobalClass* entry : globalClasses()) entry->install(*this);
}

// Null means Object.prototype, so objects without a prototype (like _global) are made with
// heap_.make directly.
Object* Interpreter::newObject(Object* proto) { return heap_.make<Object>(proto ? proto : globals_.objectProto); }

Object* Interpreter::newArray(std::vector<Value> elements) {
    auto* array = heap_.make<ArrayObject>(globals_.arrayProto);
    array->assign(elements);
    return array;
}

FunctionObject* Interpreter::newNativeFunction(NativeCall call, NativeCall construct) {
    return heap_.make<NativeFunction>(globals_.functionProto, call, construct);
}

FunctionObject* Interpreter::defineMethod(Object* owner, const QString& name, NativeCall call, std::uint32_t flags) {
    FunctionObject* function = newNativeFunction(call);
    // DontEnum is always added, whatever flags the caller passes.
    owner->define(name, Value(function), flags | DontEnum);
    return function;
}

StageObject* Interpreter::objectFor(DisplayObject& object) {
    // Each display object gets one script object, made on first request and reused after.
    if (object.script) return static_cast<StageObject*>(object.script);
    Object* proto = globals_.objectProto;
    switch (object.kind()) {
        case DisplayKind::MovieClip: proto = globals_.movieClipProto; break;
        // Button, video and text field prototypes fall back to Object.prototype when their classes
        // were not installed. movieClipProto is used without that check.
        case DisplayKind::Button: proto = globals_.buttonProto ? globals_.buttonProto : globals_.objectProto; break;
        case DisplayKind::Video: proto = globals_.videoProto ? globals_.videoProto : globals_.objectProto; break;
        case DisplayKind::EditText:
            proto = globals_.textFieldProto ? globals_.textFieldProto : globals_.objectProto;
            break;
        default: break;
    }
    auto* stageObject = heap_.make<StageObject>(proto, object);
    object.script = stageObject;
    return stageObject;
}

StageObject* Interpreter::addressableObjectFor(DisplayObject& object) {
    // Climbs owners until a kind that scripts can address is found. Null when none is.
    if (isScriptAddressable(object.kind())) return objectFor(object);
    return object.owner() ? addressableObjectFor(*object.owner()) : nullptr;
}

// ---- what the timelines report ----

void Interpreter::frameActions(MovieClip& clip, const SharedActions& actions) {
    // Frame actions are only queued here and run later in runQueue, and only while the clip is
    // still on stage. Init actions below run at once.
    queue_.push_back({objectFor(clip), true, actions, 0, {}});
}

void Interpreter::initActions(MovieClip& clip, const DoInitAction& init) { runBlock(init.actions, objectFor(clip)); }

void Interpreter::objectCreated(DisplayObject& object, const PlaceObject* placement) {
    StageObject* stageObject = objectFor(object);
    if (placement) stageObject->clipActions = placement->clipActions;
    if (object.kind() == DisplayKind::EditText) {
        // A text field broadcasts its onChanged and onScroller, and is its own first listener.
        makeBroadcaster(*this, stageObject);
        // The broadcaster's _listeners array is looked up as an own property, case-insensitively,
        // and the field is pushed only if it is an ArrayObject.
        if (const Property* listeners = stageObject->own().find(QStringLiteral("_listeners"), true))
            if (auto* array = dynamic_cast<ArrayObject*>(listeners->value.objectOrNull()))
                array->push(Value(stageObject));
        updateFieldVariable(*this, static_cast<EditTextObject&>(object));
    }
    if (object.kind() != DisplayKind::MovieClip) return;
    // A clip whose symbol was registered with a class becomes an instance of it.
    auto& clip = static_cast<MovieClip&>(object);
    Object* constructor = nullptr;
    // No break: when several export names map to this symbol, the last registered one wins. Symbol
    // id 0 never matches.
    for (const auto& [name, id] : clip.movie().exports)
        if (id == object.characterId && object.characterId != 0)
            if (auto it = registeredClasses.find(name); it != registeredClasses.end()) constructor = it->second;
    // The class's prototype is set before ClipInitialize runs, so the clip actions already see the
    // class's methods. The constructor itself runs only after them.
    if (constructor) {
        Activation activation(*this, nativeBlock(), nullptr, nullptr, stageObject, 0);
        activation.setScope(heap_.make<Scope>(Scope::Kind::Global, globals_.global, nullptr));
        if (Object* proto = activation.getMember(Value(constructor), QStringLiteral("prototype")).objectOrNull())
            stageObject->setProto(proto);
    }
    runClipEvent(object, ClipInitialize, QString());
    if (constructor) {
        Activation activation(*this, nativeBlock(), nullptr, nullptr, stageObject, 0);
        activation.setScope(heap_.make<Scope>(Scope::Kind::Global, globals_.global, nullptr));
        // Exceptions and aborts from the constructor are reported here and go no further, so
        // ClipConstruct and onLoad still follow.
        try {
            activation.call(Value(constructor), stageObject, {});
        } catch (const ScriptThrow& thrown) {
            reportUncaught(activation, thrown.value);
        } catch (const ScriptAbort& abort) {
            reportAbort(abort.reason);
        }
    }
    runClipEvent(object, ClipConstruct, QString());
    queueClipEvent(object, ClipLoad, QStringLiteral("onLoad"));
}

void Interpreter::objectRemoved(DisplayObject& object) {
    // Focus is dropped only when something has it. ScriptCall guards the scripts this may run.
    if (input.focus.get())
        ScriptCall(*this).guarded([&](Activation& activation) { dropFocusFrom(activation, object); });
    // The clips inside leave with it, and are unloaded after it.
    std::vector<DisplayObject*> leaving;
    collectClips(object, leaving);
    for (DisplayObject* gone : leaving) {
        // The removed object is always queued. Of its descendants, only movie clips are.
        if (gone != &object && gone->kind() != DisplayKind::MovieClip) continue;
        StageObject* stageObject = objectFor(*gone);
        stageObject->rememberPath();
        // requireOnStage is false so onUnload runs although the object has left. The shared
        // pointer keeps the display object alive until the item has run.
        queue_.push_back({stageObject, false, nullptr, ClipUnload, QStringLiteral("onUnload"), gone->shared_from_this()});
    }
}

bool Interpreter::awaitsUnload(DisplayObject& object) {
    std::vector<DisplayObject*> clips;
    collectClips(object, clips);
    // True when any movie clip in the subtree has an onUnload clip action or an onUnload property
    // on itself or its prototype chain. Note that objectFor makes script objects for clips that
    // had none.
    return std::ranges::any_of(clips, [&](DisplayObject* clip) {
        if (clip->kind() != DisplayKind::MovieClip) return false;
        StageObject* stageObject = objectFor(*clip);
        if (std::ranges::any_of(stageObject->clipActions,
                                [](const ClipAction& handler) { return handler.events & ClipUnload; }))
            return true;
        // Looked up without running getters: asking must not run scripts.
        const bool caseSensitive = static_cast<const MovieClip*>(clip)->swfVersion() >= 7;
        for (const Object* o = stageObject; o; o = o->proto())
            if (o->own().find(QStringLiteral("onUnload"), caseSensitive)) return true;
        return false;
    });
}

void Interpreter::queueClipEvent(DisplayObject& object, std::uint32_t event, const QString& method) {
    queue_.push_back({objectFor(object), true, nullptr, event, method});
}

// ---- frames ----

void Interpreter::beginFrame() {
    // Starts the frame's time budget and allows one abort warning again.
    stack_.clear();
    frameClock_.start();
    abortedThisFrame_ = false;
}

void Interpreter::queueEnterFrame() {
    std::vector<DisplayObject*> all;
    for (const auto& [number, level] : stage_.levels()) collectClips(*level, all);
    // Higher serials come first, and the enter-frame events are queued in that order.
    std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->serial() > b->serial(); });
    for (DisplayObject* object : all) {
        // Clips that were never given a script object get no enter-frame event.
        if (object->kind() != DisplayKind::MovieClip || !object->script) continue;
        queueClipEvent(*object, ClipEnterFrame, QStringLiteral("onEnterFrame"));
    }
}

void Interpreter::runQueue() {
    while (!queue_.empty()) {
        // The item is moved out and popped before it runs, so anything it queues lands behind the
        // rest. An abort drops every item still waiting, and removals are finished either way.
        const Queued item = std::move(queue_.front());
        queue_.pop_front();
        try {
            runQueued(item);
        } catch (const ScriptAbort& abort) {
            reportAbort(abort.reason);
            queue_.clear();
        }
    }
    stage_.finishRemovals();
}

void Interpreter::runQueued(const Queued& item) {
    DisplayObject* display = item.object->display();
    // What was queued for an object that has left the stage is dropped, even when another has
    // taken its place and name.
    const DisplayObject* own = item.object->lastDisplay();
    // An item that must be on stage is dropped when its object has no display, no remembered
    // display, or a remembered one that is removed. Unload items skip this check.
    if (item.requireOnStage && (!display || !own || own->removed())) return;
    if (item.block) {
        runBlock(item.block, item.object);
        return;
    }
    // After removal, the remembered display stands in, so onUnload still reaches its clip.
    if (DisplayObject* object = display ? display : item.object->lastDisplay())
        runClipEvent(*object, item.event, item.method);
}

void Interpreter::runClipEvent(DisplayObject& object, std::uint32_t event, const QString& method) {
    StageObject* stageObject = objectFor(object);
    // Clip actions run first, then the method. An empty method name runs clip actions only.
    for (const ClipAction& handler : stageObject->clipActions)
        if (handler.events & event) runBlock(handler.actions, stageObject);
    if (method.isEmpty()) return;
    Activation activation(*this, nativeBlock(), nullptr, stageObject, stageObject, 0);
    activation.setScope(heap_.make<Scope>(Scope::Kind::Global, globals_.global, nullptr));
    const Value handler = activation.getMember(Value(stageObject), method);
    if (!handler.isObject() || !handler.asObject()->asFunction()) return;
    // Only ScriptThrow is caught here. A ScriptAbort reaches the caller, which for queued items is
    // runQueue.
    try {
        activation.call(handler, stageObject, {});
    } catch (const ScriptThrow& thrown) {
        // An exception nobody catches ends the handler, as the player does.
        reportUncaught(activation, thrown.value);
    }
}

void Interpreter::runBlock(const SharedActions& block, StageObject* target) {
    if (!block || block->actions().empty()) return;
    Scope* global = heap_.make<Scope>(Scope::Kind::Global, globals_.global, nullptr);
    // Scope chain: the target clip first, then _global.
    Scope* scope = heap_.make<Scope>(Scope::Kind::Target, target, global);
    Activation activation(*this, block, scope, target, target, 0);
    activation.shareFrameStack();
    Value ignored;
    try {
        run(activation, 0, block->size(), ignored);
    } catch (const ScriptThrow& thrown) {
        // An exception nobody catches ends the block, as the player does.
        reportUncaught(activation, thrown.value);
    }
}

// Runs the actions whose offsets lie in [start, end). Once scripts have been stopped, every run
// returns at once.
Completion Interpreter::run(Activation& activation, std::uint32_t start, std::uint32_t end, Value& returned) {
    if (scriptsStopped_) return Completion::Normal;
    const ActionBlock& block = activation.block();
    const auto& actions = block.actions();
    int index = block.indexAt(start);
    if (index < 0) return Completion::Normal;
    Control control;
    while (static_cast<std::size_t>(index) < actions.size() && actions[static_cast<std::size_t>(index)].offset < end) {
        countStep();
        const Action& action = actions[static_cast<std::size_t>(index)];
        const Flow flow = actionFunction(action.code)(activation, action, control);
        // An action that sets deferredThrow has its exception thrown only after it returns, so it
        // propagates like a script throw.
        if (activation.deferredThrow) {
            const ScriptThrow thrown = std::move(*activation.deferredThrow);
            activation.deferredThrow.reset();
            throw thrown;
        }
        switch (flow) {
            case Flow::Next: ++index; break;
            // control.skip counts actions, not bytes: a skip of 2 moves the index by 3.
            case Flow::Skip: index += 1 + control.skip; break;
            case Flow::Return: returned = activation.returnValue; return Completion::Return;
            case Flow::Branch:
                // Example for a body [100, 200): a branch to 200 ends it normally, while a branch
                // to 50 returns Branch with pendingBranch 50 for the enclosing run to resolve.
                if (control.branchTo < start || control.branchTo >= end) {
                    // Leaving the body (the end of a loop inside try, or past the end): the
                    // enclosing run continues there.
                    activation.pendingBranch = control.branchTo;
                    return control.branchTo == end ? Completion::Normal : Completion::Branch;
                }
                index = block.indexAt(control.branchTo);
                // indexAt gives -1 when no action starts at the offset.
                if (index < 0) return Completion::Normal;  // into the middle of an action: malformed
                break;
        }
    }
    return Completion::Normal;
}

// ---- timers ----

int Interpreter::addTimer(Timer timer) {
    // Ids start at 1 and are never reused. A zero or negative interval is treated as 1 ms, so a
    // timer never fires in the pass that added it.
    timer.id = ++lastTimerId_;
    timer.due = host().milliseconds() + std::max(timer.interval, 1.0);
    const int id = timer.id;
    timers_[id] = std::move(timer);
    return id;
}

void Interpreter::removeTimer(int id) { timers_.erase(id); }

void Interpreter::runTimers() {
    const double now = host().milliseconds();
    // Due ids are gathered first, so callbacks that add or clear timers do not disturb the loop. A
    // timer added during the pass is not among them.
    std::vector<int> due;
    for (const auto& [id, timer] : timers_)
        if (timer.due <= now) due.push_back(id);
    for (int id : due) {
        auto it = timers_.find(id);
        if (it == timers_.end()) continue;  // cleared by an earlier callback
        // Copied because a one-shot timer is erased before its callback runs.
        Timer timer = it->second;
        if (timer.repeat)
            it->second.due = now + std::max(timer.interval, 1.0);
        else
            timers_.erase(it);
        Activation activation(*this, nativeBlock(), nullptr, nullptr, nullptr, 0);
        activation.setScope(heap_.make<Scope>(Scope::Kind::Global, globals_.global, nullptr));
        try {
            if (timer.object)
                activation.callMethod(Value(timer.object), timer.method, timer.args);
            else
                activation.call(timer.function, nullptr, timer.args);
        } catch (const ScriptThrow& thrown) {
            reportUncaught(activation, thrown.value);
        } catch (const ScriptAbort& abort) {
            reportAbort(abort.reason);
            // An abort skips the timers still due this pass. They stay due for the next.
            break;
        }
        // What each callback queued runs before the next timer fires.
        runQueue();
    }
}

void Interpreter::deliverLoads() { loads_.deliver(*this); }

// ---- limits ----

void Interpreter::checkBudget() {
    // The time check applies only once beginFrame has started the clock. Exceeding it stops
    // scripts for good, while the object limit aborts only the current work.
    if (frameClock_.isValid() && frameClock_.elapsed() > frameBudgetMs_) {
        // As when the player's question whether to stop a slow script is answered yes: the
        // movie's scripts stay stopped, so that a script that runs away on every frame does not
        // hold up every frame.
        scriptsStopped_ = true;
        throw ScriptAbort{QStringLiteral("a script ran longer than %1 ms in one frame; the movie's scripts stay off")
                              .arg(frameBudgetMs_)};
    }
    if (heap_.size() > kMaxObjects) throw ScriptAbort{QStringLiteral("a script made too many objects")};
}

void Interpreter::reportUncaught(Activation& activation, const Value& thrown) {
    // The player's debugging output shows it among the trace lines.
    try {
        host().trace(QStringLiteral("Warning: Uncaught exception, %1").arg(activation.toString(thrown)));
    } catch (const ScriptThrow&) {
        // toString threw in turn: the warning is left out.
    }
}

void Interpreter::reportAbort(const QString& reason) {
    // At most one warning per frame, until beginFrame clears the flag.
    if (abortedThisFrame_) return;
    abortedThisFrame_ = true;
    host().warning(QStringLiteral("script stopped: %1").arg(reason));
}

// ---- memory ----

void Interpreter::markRoots(Tracer& tracer) {
    tracer.mark(globals_.global);
    // Fixed prototypes, registered prototypes and classes, extra roots, waiting sounds, loads, the
    // shared stack, queued items and timers are all marked.
    for (Object* proto : {globals_.objectProto, globals_.functionProto, globals_.arrayProto, globals_.stringProto,
                          globals_.numberProto, globals_.booleanProto, globals_.movieClipProto, globals_.buttonProto,
                          globals_.textFieldProto, globals_.errorProto})
        tracer.mark(proto);
    for (const auto& [name, proto] : globals_.prototypes) tracer.mark(proto);
    for (const auto& [name, constructor] : registeredClasses) tracer.mark(constructor);
    for (Object* root : extraRoots) tracer.mark(root);
    for (Object* root : waitingSounds) tracer.mark(root);
    loads_.trace(tracer);
    for (const Value& value : stack_) tracer.mark(value);
    for (const Queued& item : queue_) tracer.mark(item.object);
    for (const auto& [id, timer] : timers_) {
        tracer.mark(timer.object);
        tracer.mark(timer.function);
        for (const Value& arg : timer.args) tracer.mark(arg);
    }
    std::vector<DisplayObject*> all;
    for (const auto& [number, level] : stage_.levels()) collectClips(*level, all);
    // Every clip's script object is kept alive while the clip is on a level, even if no script
    // refers to it.
    for (DisplayObject* object : all)
        if (object->script) tracer.mark(static_cast<StageObject*>(object->script));
}

void Interpreter::endFrame() {
    // Fields show their variables as the frame's scripts left them.
    updateFieldVariables(*this);
    // Collects once the objects made since the last collection reach 20000 or half the live count,
    // whichever is larger. For example, with 100000 live, 50000 must be made first.
    if (heap_.growth() < std::max(kCollectAfter, heap_.size() / 2)) return;
    heap_.collect([this](Tracer& tracer) { markRoots(tracer); });
}

}  // namespace swf::avm1
