// Inputs the fuzz target reached deep paths with (tests/fixtures/fuzz, malformed on purpose):
// each must load or fail cleanly, play and draw without a crash. Run under the sanitizers in
// the fuzz build they found nothing; here they keep that so.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "swf/movie/Movie.h"
#include "swf/player/Player.h"
#include "swf/render/Renderer.h"
#include "swf/render/StageImage.h"

TEST(FuzzRegression, MalformedMoviesPlayAndDrawSafely) {
    const QDir folder(QStringLiteral(RV_SOURCE_DIR "/tests/fixtures/fuzz"));
    const QStringList names = folder.entryList({QStringLiteral("*.swf")}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    int loaded = 0;
    for (const QString& name : names) {
        const auto movie = swf::loadMovieFile(folder.filePath(name));
        if (!movie) continue;
        ++loaded;
        swf::Player player(*movie);
        swf::render::Renderer renderer(*movie);
        for (int frame = 0; frame < 3; ++frame) {
            player.tick();
            const QImage image =
                swf::render::renderStage(player.root(), player.backgroundColor(), renderer, QSize(64, 48));
            EXPECT_EQ(image.size(), QSize(64, 48)) << name.toStdString();
        }
        player.gotoFrame(player.frameCount() - 1);
    }
    EXPECT_GT(loaded, 0);  // most keep a readable header; they exercise the tags behind it
}
