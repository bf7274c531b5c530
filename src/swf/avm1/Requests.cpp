#include "swf/avm1/Requests.h"

#include "swf/avm1/Activation.h"
#include "swf/avm1/Interpreter.h"
#include "swf/runtime/PlayerHost.h"

#include <QRegularExpression>

namespace swf::avm1 {

bool isMovieRelativePath(const QString& url) {
    if (url.isEmpty() || url.startsWith(QLatin1Char('/')) || url.startsWith(QLatin1Char('\\'))) return false;
    if (url.contains(QLatin1Char(':'))) return false;  // a scheme or a drive letter
    for (const QString& part : url.split(QRegularExpression(QStringLiteral("[/\\\\]"))))
        if (part == QLatin1String("..")) return false;
    return true;
}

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
    (void)loadTarget;
    (void)loadVariables;
    host.urlRequested(UrlRequest{url, target, method});
}

}  // namespace swf::avm1
