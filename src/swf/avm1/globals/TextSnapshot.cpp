// TextSnapshot: the characters of a clip's static texts (its own, not its children's), in depth
// order and as one string, for scripts to search and select. MovieClip.getTextSnapshot makes
// one through whatever _global.TextSnapshot is at the time.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/StaticTextObject.h"
#include "swf/text/StaticTextCharacters.h"

#include <algorithm>
#include <ranges>

namespace swf::avm1 {
namespace {

class TextSnapshotObject : public Object {
public:
    TextSnapshotObject(Object* proto, QString text)
        : Object(proto), text(std::move(text)), selected(static_cast<std::size_t>(this->text.size())) {}

    QString text;
    std::vector<bool> selected;  // one a character
    std::uint32_t selectColor = 0xffff00;
};

QString charactersOf(const MovieClip& clip) {
    QString text;
    for (const auto& [depth, child] : clip.children())
        if (const auto* staticText = dynamic_cast<const StaticTextObject*>(child.get()))
            text += text::staticTextCharacters(staticText->text(), staticText->movie());
    return text;
}

TextSnapshotObject* snapshotOf(Object* self) { return dynamic_cast<TextSnapshotObject*>(self); }

// new TextSnapshot(clip): the clip's text as it is now; without a clip, no text.
Value construct(Activation& activation, Object* instance, std::span<const Value> args) {
    auto* owner = dynamic_cast<StageObject*>(arg(args, 0).objectOrNull());
    const MovieClip* clip = owner ? owner->clip() : nullptr;
    return Value(
        activation.vm().heap().make<TextSnapshotObject>(instance->proto(), clip ? charactersOf(*clip) : QString()));
}

// The range [begin, end) of the snapshot's characters two arguments name.
std::pair<qsizetype, qsizetype> rangeOf(Activation& activation, const TextSnapshotObject& snapshot,
                                        std::span<const Value> args) {
    const qsizetype size = snapshot.text.size();
    const qsizetype begin = std::clamp<qsizetype>(activation.toInt32(arg(args, 0)), 0, size);
    const qsizetype end = std::clamp<qsizetype>(activation.toInt32(arg(args, 1)), begin, size);
    return {begin, end};
}

Value getCount(Activation&, Object* self, std::span<const Value>) {
    const TextSnapshotObject* snapshot = snapshotOf(self);
    return snapshot ? Value(static_cast<double>(snapshot->text.size())) : Value();
}

Value getText(Activation& activation, Object* self, std::span<const Value> args) {
    const TextSnapshotObject* snapshot = snapshotOf(self);
    // A snapshot without characters has no text to give, not even an empty one.
    if (!snapshot || args.size() < 2 || snapshot->text.isEmpty()) return Value();
    const auto [begin, end] = rangeOf(activation, *snapshot, args);
    return Value(snapshot->text.mid(begin, end - begin));
}

// findText(from, text, caseSensitive): where `text` first starts at or after `from`; -1 when
// nowhere (an empty text is found nowhere).
Value findText(Activation& activation, Object* self, std::span<const Value> args) {
    const TextSnapshotObject* snapshot = snapshotOf(self);
    if (!snapshot || args.size() != 3) return Value();
    const double from = activation.toNumber(args[0]);
    const QString wanted = activation.toString(args[1]);
    if (!(from >= 0) || wanted.isEmpty() || from >= snapshot->text.size()) return -1;
    const Qt::CaseSensitivity cs = activation.toBoolean(args[2]) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return static_cast<double>(snapshot->text.indexOf(wanted, static_cast<qsizetype>(from), cs));
}

Value getSelected(Activation& activation, Object* self, std::span<const Value> args) {
    const TextSnapshotObject* snapshot = snapshotOf(self);
    if (!snapshot || args.size() < 2) return Value();
    const auto [begin, end] = rangeOf(activation, *snapshot, args);
    return std::any_of(snapshot->selected.begin() + begin, snapshot->selected.begin() + end, std::identity());
}

Value setSelected(Activation& activation, Object* self, std::span<const Value> args) {
    TextSnapshotObject* snapshot = snapshotOf(self);
    if (!snapshot || args.size() < 3) return Value();
    const auto [begin, end] = rangeOf(activation, *snapshot, args);
    std::fill(snapshot->selected.begin() + begin, snapshot->selected.begin() + end, activation.toBoolean(args[2]));
    return Value();
}

Value getSelectedText(Activation&, Object* self, std::span<const Value>) {
    const TextSnapshotObject* snapshot = snapshotOf(self);
    if (!snapshot) return Value();
    QString text;
    for (qsizetype i = 0; i < snapshot->text.size(); ++i)
        if (snapshot->selected[static_cast<std::size_t>(i)]) text += snapshot->text[i];
    return Value(text);
}

Value setSelectColor(Activation& activation, Object* self, std::span<const Value> args) {
    if (TextSnapshotObject* snapshot = snapshotOf(self); snapshot && !args.empty())
        snapshot->selectColor = toUint32(activation.toNumber(args[0])) & 0xffffff;
    return Value();
}

// The snapshot keeps characters, not where they were drawn: no character is near any point.
Value hitTestTextNearPos(Activation&, Object* self, std::span<const Value> args) {
    return snapshotOf(self) && args.size() >= 2 ? Value(-1.0) : Value();
}

Value getTextRunInfo(Activation& activation, Object* self, std::span<const Value> args) {
    return snapshotOf(self) && args.size() >= 2 ? Value(activation.vm().newArray()) : Value();
}

Value getTextSnapshot(Activation& activation, Object* self, std::span<const Value>) {
    const Value constructor =
        activation.getMember(Value(activation.vm().globals().global), QStringLiteral("TextSnapshot"));
    const Value clip[] = {Value(self)};
    return activation.construct(constructor, clip);
}

}  // namespace

AVM1_GLOBAL_CLASS(TextSnapshot, 3) {
    ClassSetup snapshot = defineClass(
        vm, QStringLiteral("TextSnapshot"), [](Activation&, Object*, std::span<const Value>) { return Value(); },
        &construct);
    // Enumerable, in the order for..in lists them.
    const std::pair<const char*, NativeCall> methods[] = {
        {"getTextRunInfo", &getTextRunInfo},
        {"setSelectColor", &setSelectColor},
        {"findText", &findText},
        {"hitTestTextNearPos", &hitTestTextNearPos},
        {"getSelectedText", &getSelectedText},
        {"getText", &getText},
        {"getSelected", &getSelected},
        {"setSelected", &setSelected},
        {"getCount", &getCount},
    };
    for (const auto& [name, call] : std::ranges::reverse_view(methods))  // for..in lists the newest first
        snapshot.prototype->define(QString::fromLatin1(name), Value(vm.newNativeFunction(call)));
    vm.defineMethod(vm.globals().movieClipProto, QStringLiteral("getTextSnapshot"), &getTextSnapshot, OnlySwf6Up);
}

}  // namespace swf::avm1
