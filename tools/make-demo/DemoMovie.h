// The demo movie: four seconds of animation that loop, built with the SWF writer.
#pragma once

#include <QByteArray>

namespace rv::demo {

QByteArray demoMovie();

}  // namespace rv::demo
