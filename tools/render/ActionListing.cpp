#include "ActionListing.h"

#include "swf/format/ActionReader.h"
#include "swf/movie/Movie.h"

#include <QStringList>

namespace rv::render_tool {
namespace {

QString quoted(const QString& text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('"'), QLatin1String("\\\""))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString pushText(const swf::PushValue& value) {
    using namespace swf;
    if (const auto* text = std::get_if<QString>(&value)) return quoted(*text);
    if (const auto* number = std::get_if<double>(&value)) return QString::number(*number, 'g', 17);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? QStringLiteral("true") : QStringLiteral("false");
    if (std::holds_alternative<PushNull>(value)) return QStringLiteral("null");
    if (std::holds_alternative<PushUndefined>(value)) return QStringLiteral("undefined");
    if (const auto* reg = std::get_if<PushRegister>(&value)) return QStringLiteral("r:%1").arg(reg->index);
    return QStringLiteral("c:%1").arg(std::get<PushConstant>(value).index);
}

QString argumentsOf(const swf::Action& action) {
    using namespace swf;
    return std::visit(
        [](const auto& args) -> QString {
            using T = std::decay_t<decltype(args)>;
            if constexpr (std::is_same_v<T, GotoFrameArgs>)
                return QString::number(args.frame);
            else if constexpr (std::is_same_v<T, GetUrlArgs>)
                return quoted(args.url) + QLatin1Char(' ') + quoted(args.target);
            else if constexpr (std::is_same_v<T, RegisterArg>)
                return QString::number(args.index);
            else if constexpr (std::is_same_v<T, std::shared_ptr<const ConstantPoolArgs>>) {
                QStringList items;
                for (int i = 0; i < static_cast<int>(args->constants.size()); ++i)
                    items << QStringLiteral("%1:%2").arg(i).arg(quoted(args->constants[static_cast<std::size_t>(i)]));
                return items.join(QLatin1Char(' '));
            } else if constexpr (std::is_same_v<T, WaitForFrameArgs>)
                return QStringLiteral("%1 skip %2").arg(args.frame).arg(args.skipCount);
            else if constexpr (std::is_same_v<T, StringArg>)
                return quoted(args.text);
            else if constexpr (std::is_same_v<T, SkipArg>)
                return QStringLiteral("skip %1").arg(args.skipCount);
            else if constexpr (std::is_same_v<T, BranchArgs>)
                return QStringLiteral("-> %1").arg(args.target);
            else if constexpr (std::is_same_v<T, GetUrl2Args>)
                return QStringLiteral("method %1%2%3")
                    .arg(args.sendVarsMethod)
                    .arg(args.loadTarget ? QStringLiteral(" target") : QString(),
                         args.loadVariables ? QStringLiteral(" variables") : QString());
            else if constexpr (std::is_same_v<T, GotoFrame2Args>)
                return QStringLiteral("%1 bias %2")
                    .arg(args.play ? QStringLiteral("play") : QStringLiteral("stop"))
                    .arg(args.sceneBias);
            else if constexpr (std::is_same_v<T, std::shared_ptr<const FunctionArgs>>) {
                QStringList parameters;
                for (const auto& p : args->parameters)
                    parameters << (p.reg ? QStringLiteral("r%1=%2").arg(p.reg).arg(p.name) : p.name);
                return QStringLiteral("%1(%2) regs %3 flags 0x%4 body %5..%6")
                    .arg(args->name, parameters.join(QStringLiteral(", ")))
                    .arg(args->registerCount)
                    .arg(args->flags, 0, 16)
                    .arg(args->bodyStart)
                    .arg(args->bodyEnd);
            } else if constexpr (std::is_same_v<T, std::shared_ptr<const TryArgs>>)
                return QStringLiteral("try %1 catch %2 (%3) finally %4 end %5")
                    .arg(args->tryStart)
                    .arg(args->hasCatch ? QString::number(args->catchStart) : QStringLiteral("-"))
                    .arg(args->catchInRegister ? QStringLiteral("r%1").arg(args->catchRegister) : args->catchName)
                    .arg(args->hasFinally ? QString::number(args->finallyStart) : QStringLiteral("-"))
                    .arg(args->end);
            else if constexpr (std::is_same_v<T, WithArgs>)
                return QStringLiteral("body %1..%2").arg(args.bodyStart).arg(args.bodyEnd);
            else if constexpr (std::is_same_v<T, std::vector<PushValue>>) {
                QStringList values;
                for (const auto& v : args) values << pushText(v);
                return values.join(QStringLiteral(", "));
            } else
                return QString();
        },
        action.payload);
}

void listBlock(QStringList& out, const QString& title, const swf::SharedActions& block) {
    if (!block) return;
    out << title;
    for (const swf::Action& action : block->actions())
        out << QStringLiteral("  %1  %2 %3")
                   .arg(action.offset, 5)
                   .arg(swf::actionName(action.code), argumentsOf(action));
}

void listTimeline(QStringList& out, const QString& owner, const swf::Timeline& timeline) {
    for (std::size_t f = 0; f < timeline.frames.size(); ++f) {
        const swf::Frame& frame = timeline.frames[f];
        const QString where = QStringLiteral("%1 frame %2").arg(owner).arg(f + 1);
        if (frame.label) out << QStringLiteral("%1 label %2").arg(where, quoted(frame.label->name));
        for (const swf::ControlTag& tag : frame.tags) {
            if (const auto* doAction = std::get_if<swf::DoAction>(&tag)) {
                listBlock(out, where + QStringLiteral(" DoAction"), doAction->actions);
            } else if (const auto* init = std::get_if<swf::DoInitAction>(&tag)) {
                listBlock(out, where + QStringLiteral(" DoInitAction sprite %1").arg(init->spriteId), init->actions);
            } else if (const auto* place = std::get_if<swf::PlaceObject>(&tag)) {
                out << QStringLiteral("%1 Place%2 depth %3 char %4 name %5")
                           .arg(where, place->move ? QStringLiteral("Move") : QString())
                           .arg(place->depth)
                           .arg(place->characterId ? QString::number(*place->characterId) : QStringLiteral("-"))
                           .arg(place->name ? quoted(*place->name) : QStringLiteral("-"));
                for (const swf::ClipAction& handler : place->clipActions)
                    listBlock(
                        out,
                        QStringLiteral("  onClipEvent 0x%1 key %2").arg(handler.events, 0, 16).arg(handler.keyCode),
                        handler.actions);
            } else if (const auto* remove = std::get_if<swf::RemoveObject>(&tag)) {
                out << QStringLiteral("%1 Remove depth %2").arg(where).arg(remove->depth);
            }
        }
    }
}

}  // namespace

QString listActions(const swf::Movie& movie) {
    QStringList out;
    for (const auto& [name, id] : movie.exports) out << QStringLiteral("export %1 = %2").arg(quoted(name)).arg(id);
    listTimeline(out, QStringLiteral("root"), movie.timeline);
    for (const auto& [id, character] : movie.dictionary) {
        if (const auto* sprite = std::get_if<swf::Sprite>(&character))
            listTimeline(out, QStringLiteral("sprite %1").arg(id), sprite->timeline);
        if (const auto* button = std::get_if<swf::Button>(&character))
            for (const swf::ButtonAction& action : button->actions)
                listBlock(out,
                          QStringLiteral("button %1 conditions 0x%2 key %3")
                              .arg(id)
                              .arg(action.conditions, 0, 16)
                              .arg(action.keyCode),
                          action.actions);
    }
    return out.join(QLatin1Char('\n'));
}

}  // namespace rv::render_tool
