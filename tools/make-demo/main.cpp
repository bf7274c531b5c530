// make-demo OUTPUT.swf: writes the demo movie the player opens when started without one.
#include "DemoMovie.h"

#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-demo OUTPUT.swf\n");
        return 2;
    }
    const QByteArray movie = rv::demo::demoMovie();
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(movie) != movie.size()) {
        std::fprintf(stderr, "make-demo: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
