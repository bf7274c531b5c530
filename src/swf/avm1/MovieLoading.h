// loadMovie, loadMovieNum, unloadMovie and MovieClipLoader.loadClip: a movie file of the movie's
// folder put into a level or in place of a clip, on a later frame. The new clip keeps the name,
// depth and transform of the one it replaces; variables after '?' in the name are set on it
// before its first frame runs. Data that is not a movie loads as an empty clip.
#pragma once

#include "swf/avm1/Value.h"

#include <QString>

namespace swf::avm1 {

class Activation;
class Object;
class StageObject;

// Where a movie goes: a level, or the clip it replaces.
struct MovieTarget {
    int level = -1;
    StageObject* clip = nullptr;
    bool valid() const { return level >= 0 || clip; }
};

// "_level3", a clip's path, or a clip (any other value names nothing).
MovieTarget movieTargetOf(Activation& activation, const Value& target);

// Loads `url` into `target`. With a `loader` (a MovieClipLoader) its listeners hear
// onLoadStart, onLoadProgress, onLoadComplete and onLoadInit, or onLoadError.
void loadMovieInto(Activation& activation, const QString& url, const MovieTarget& target, Object* loader = nullptr);
// An empty url: the level goes, or the clip is left empty.
void unloadMovieFrom(Activation& activation, const MovieTarget& target);

}  // namespace swf::avm1
