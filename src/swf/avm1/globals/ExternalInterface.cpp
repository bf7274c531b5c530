// flash.external.ExternalInterface: calls between a movie and the page around it. This player has
// no container, so it answers as a player outside a page does: nothing is available, callbacks are
// refused and calls give null. Nothing ever leaves the player.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"

namespace swf::avm1 {
namespace {

Value construct(Activation&, Object*, std::span<const Value>) { return Value(); }

Value addCallback(Activation&, Object*, std::span<const Value>) { return false; }

Value callOut(Activation&, Object*, std::span<const Value>) { return Value(Null{}); }

// The five entities of XML text, written exactly so ("&Amp;" stays as it is).
constexpr std::pair<const char*, char> kEntities[] = {
    {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&lt;", '<'}, {"&gt;", '>'}};

Value unescapeXml(Activation& activation, Object*, std::span<const Value> args) {
    const QString text = args.empty() ? QString() : activation.toString(args[0]);
    if (text.isEmpty()) return Value(Null{});
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [entity, character] : kEntities) {
            const QLatin1String name(entity);
            if (QStringView(text).sliced(i).startsWith(name)) {
                out += QLatin1Char(character);
                i += name.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i++];
    }
    return out;
}

Value escapeXml(Activation& activation, Object*, std::span<const Value> args) {
    const QString text = args.empty() ? QString() : activation.toString(args[0]);
    if (text.isEmpty()) return Value(Null{});
    QString out;
    for (QChar c : text) {
        const auto entity = std::find_if(std::begin(kEntities), std::end(kEntities),
                                         [&](const auto& pair) { return c == QLatin1Char(pair.second); });
        if (entity != std::end(kEntities))
            out += QLatin1String(entity->first);
        else
            out += c;
    }
    return out;
}

}  // namespace

AVM1_GLOBAL_CLASS(ExternalInterface, 3) {
    ClassSetup external = definePackagedClass(vm, packageObject(vm, QStringLiteral("flash.external")),
                                              QStringLiteral("ExternalInterface"), &construct);
    Object* self = external.constructor;
    self->define(QStringLiteral("available"), Value(false), DontEnum | DontDelete | ReadOnly);
    vm.defineMethod(self, QStringLiteral("addCallback"), &addCallback);
    vm.defineMethod(self, QStringLiteral("call"), &callOut);
    vm.defineMethod(self, QStringLiteral("_unescapeXML"), &unescapeXml);
    vm.defineMethod(self, QStringLiteral("_escapeXML"), &escapeXml);
}

}  // namespace swf::avm1
