// Stage: the stage's size, scale mode, alignment and display state, and listeners for onResize
// and onFullScreen. The engine shows the movie at its own size, so width and height are the
// movie's; the window's full screen is the program's affair, so displayState only reports.
#include "swf/runtime/Stage.h"
#include "swf/avm1/Broadcaster.h"
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"

namespace swf::avm1 {
namespace {

// The Stage object: its settings are its own, so each interpreter has its own.
class StageSettings : public Object {
public:
    using Object::Object;
    QString scaleMode = QStringLiteral("showAll");
    QString align;
    QString displayState = QStringLiteral("normal");
    bool showMenu = true;
};

StageSettings* settingsOf(Object* self) { return dynamic_cast<StageSettings*>(self); }

Value width(Activation& activation, Object*, std::span<const Value>) {
    return activation.vm().stage().movie().header.stage.width() / 20.0;
}

Value height(Activation& activation, Object*, std::span<const Value>) {
    return activation.vm().stage().movie().header.stage.height() / 20.0;
}

Value scaleMode(Activation&, Object* self, std::span<const Value>) {
    StageSettings* stage = settingsOf(self);
    return stage ? Value(stage->scaleMode) : Value();
}

// One of the four modes, matched without letter case; anything else leaves it.
Value setScaleMode(Activation& activation, Object* self, std::span<const Value> args) {
    StageSettings* stage = settingsOf(self);
    const QString mode = activation.toString(arg(args, 0));
    for (const char* known : {"showAll", "noBorder", "exactFit", "noScale"})
        if (stage && mode.compare(QLatin1String(known), Qt::CaseInsensitive) == 0)
            stage->scaleMode = QString::fromLatin1(known);
    return Value();
}

Value align(Activation&, Object* self, std::span<const Value>) {
    StageSettings* stage = settingsOf(self);
    return stage ? Value(stage->align) : Value();
}

// The letters T, B, L and R in the player's order, whatever the case or order given.
Value setAlign(Activation& activation, Object* self, std::span<const Value> args) {
    const QString given = activation.toString(arg(args, 0)).toUpper();
    QString align;
    for (QChar letter : {QLatin1Char('T'), QLatin1Char('B'), QLatin1Char('L'), QLatin1Char('R')})
        if (given.contains(letter)) align += letter;
    if (align.contains(QLatin1Char('T')) && align.contains(QLatin1Char('B'))) align.remove(QLatin1Char('B'));
    if (align.contains(QLatin1Char('L')) && align.contains(QLatin1Char('R'))) align.remove(QLatin1Char('R'));
    if (StageSettings* stage = settingsOf(self)) stage->align = align;
    return Value();
}

Value displayState(Activation&, Object* self, std::span<const Value>) {
    StageSettings* stage = settingsOf(self);
    return stage ? Value(stage->displayState) : Value();
}

// "normal" or "fullScreen" (any case); a change tells the listeners through onFullScreen.
Value setDisplayState(Activation& activation, Object* self, std::span<const Value> args) {
    StageSettings* stage = settingsOf(self);
    if (!stage) return Value();
    const QString state = activation.toString(arg(args, 0));
    QString next;
    if (state.compare(QLatin1String("normal"), Qt::CaseInsensitive) == 0) next = QStringLiteral("normal");
    if (state.compare(QLatin1String("fullScreen"), Qt::CaseInsensitive) == 0) next = QStringLiteral("fullScreen");
    if (next.isEmpty() || stage->displayState == next) return Value();
    stage->displayState = next;
    const Value full[] = {Value(next == QLatin1String("fullScreen"))};
    broadcast(activation, self, QStringLiteral("onFullScreen"), full);
    return Value();
}

Value showMenu(Activation&, Object* self, std::span<const Value>) {
    StageSettings* stage = settingsOf(self);
    return stage ? Value(stage->showMenu) : Value();
}

Value setShowMenu(Activation& activation, Object* self, std::span<const Value> args) {
    if (StageSettings* stage = settingsOf(self)) stage->showMenu = activation.toBoolean(arg(args, 0));
    return Value();
}

}  // namespace

AVM1_GLOBAL_CLASS(Stage, 12) {
    Object* stage = vm.heap().make<StageSettings>(vm.globals().objectProto);
    vm.globals().global->define(QStringLiteral("Stage"), Value(stage), DontEnum);
    makeBroadcaster(vm, stage);
    defineAccessor(vm, stage, QStringLiteral("width"), &width, nullptr, DontEnum);
    defineAccessor(vm, stage, QStringLiteral("height"), &height, nullptr, DontEnum);
    defineAccessor(vm, stage, QStringLiteral("scaleMode"), &scaleMode, &setScaleMode, DontEnum);
    defineAccessor(vm, stage, QStringLiteral("align"), &align, &setAlign, DontEnum);
    defineAccessor(vm, stage, QStringLiteral("displayState"), &displayState, &setDisplayState, DontEnum);
    defineAccessor(vm, stage, QStringLiteral("showMenu"), &showMenu, &setShowMenu, DontEnum);
}

}  // namespace swf::avm1
