// A readable listing of every action a movie carries, for developers studying a movie's scripts.
#pragma once

#include <QString>

namespace swf {
struct Movie;
}

namespace rv::render_tool {

QString listActions(const swf::Movie& movie);

}  // namespace rv::render_tool
