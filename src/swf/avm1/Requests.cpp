#include "swf/avm1/Requests.h"

#include "swf/avm1/Activation.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/Loads.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/PlayerHost.h"
#include "swf/runtime/Stage.h"

#include <QRegularExpression>

namespace swf::avm1 {

bool isMovieRelativePath(const QString& url) {
    if (url.isEmpty() || url.startsWith(QLatin1Char('/')) || url.startsWith(QLatin1Char('\\'))) return false;
    if (url.contains(QLatin1Char(':'))) return false;  // a scheme or a drive letter
    for (const QString& part : url.split(QRegularExpression(QStringLiteral("[/\\\\]"))))
        if (part == QLatin1String("..")) return false;
    return true;
}

namespace {

// Variables may also go to a text field (its script object takes them), not only to clips.
MovieTarget variablesTargetOf(Activation& activation, const QString& target) {
    MovieTarget result = movieTargetOf(activation, Value(target));
    if (result.valid()) return result;
    auto* object = dynamic_cast<StageObject*>(activation.resolveTarget(target));
    if (object && object->display()) result.clip = object;
    return result;
}

}  // namespace

void requestUrl(Activation& activation, const QString& url, const QString& target, const QString& method,
                bool loadTarget, bool loadVariables) {
    PlayerHost& host = activation.vm().host();
    static const QString fsCommandPrefix = QStringLiteral("FSCommand:");
    if (url.startsWith(fsCommandPrefix, Qt::CaseInsensitive)) {
        const QString command = url.mid(fsCommandPrefix.size());
        if (command.compare(QLatin1String("quit"), Qt::CaseInsensitive) == 0)
            host.quitRequested();
        else
            host.fsCommand(command, target);
        return;
    }
    if (loadVariables) {
        loadVariablesInto(activation, url, variablesTargetOf(activation, target));
        return;
    }
    const MovieTarget movieTarget = movieTargetOf(activation, Value(target));
    // A window name that is no level is a page to open; a clip path only counts as a target
    // when the action says so.
    if (movieTarget.level >= 0 || (loadTarget && movieTarget.clip)) {
        loadMovieInto(activation, url, movieTarget);
        return;
    }
    if (loadTarget) return;  // a clip that is not there
    host.urlRequested(UrlRequest{url, target, method});
}

void loadVariablesInto(Activation& activation, const QString& url, const MovieTarget& target) {
    Interpreter& vm = activation.vm();
    StageObject* clip = target.clip;
    if (target.level >= 0) {
        MovieClip* level = vm.stage().level(target.level);
        if (!level) return;
        clip = vm.objectFor(*level);
    }
    if (!clip) return;
    const qsizetype question = url.indexOf(QLatin1Char('?'));
    vm.loads().request(vm, question < 0 ? url : url.left(question), {Value(clip)},
                       [clip](Activation& at, const std::optional<QByteArray>& bytes) {
                           DisplayObject* display = clip->display();
                           if (!bytes || !display) return;
                           decodeVariables(at, clip, decodeLoadedText(*bytes));
                           at.vm().queueClipEvent(*display, ClipData, QStringLiteral("onData"));
                       });
}

}  // namespace swf::avm1
