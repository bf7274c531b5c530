// getURL and its relatives: fscommand, loading movies and variables, and requests to open pages.
// Only files next to the movie are ever read; everything else goes to the host, which by default
// refuses it.
#pragma once

#include "swf/avm1/MovieLoading.h"

#include <QString>

namespace swf::avm1 {

class Activation;

void requestUrl(Activation& activation, const QString& url, const QString& target, const QString& method,
                bool loadTarget, bool loadVariables);

// loadVariables / loadVariablesNum: the file's name=value pairs become variables of the clip or
// level on a later frame, and its onClipEvent(data) and onData run.
void loadVariablesInto(Activation& activation, const QString& url, const MovieTarget& target);

// A relative path that stays inside the movie's folder ("a/b.txt", not "../x", "/etc", "http://").
bool isMovieRelativePath(const QString& url);

}  // namespace swf::avm1
