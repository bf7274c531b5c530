// A file that cannot be played: the movie area shows a message naming it, in the colours it is
// given, at any size, and the reason goes to the log. A movie cut short after some frames plays.
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QImage>

#include "MovieFixtures.h"
#include "TempFolder.h"
#include "playback/MovieControl.h"

using namespace rv;

namespace {

const MessageColors Colors{QColor(10, 20, 30), QColor(250, 240, 230)};

// Collects what the program writes to the log while it lives.
class LogCapture {
public:
    LogCapture() { previous_ = qInstallMessageHandler(&LogCapture::collect); }
    ~LogCapture() { qInstallMessageHandler(previous_); }
    static QStringList& lines() {
        static QStringList collected;
        return collected;
    }

private:
    static void collect(QtMsgType, const QMessageLogContext&, const QString& text) { lines().append(text); }
    QtMessageHandler previous_;
};

bool isTextPixel(QRgb p) { return qAbs(qRed(p) - 250) + qAbs(qGreen(p) - 240) + qAbs(qBlue(p) - 230) < 20; }

// The rows and columns that hold text pixels; empty when there are none.
QRect textBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isTextPixel(image.pixel(x, y))) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

struct BrokenFile {
    const char* name;
    QByteArray bytes;
};

void PrintTo(const BrokenFile& f, std::ostream* os) { *os << f.name; }

class UnplayableFile : public ::testing::TestWithParam<BrokenFile> {
protected:
    UnplayableFile() {
        control.setMessageColors(Colors);
        control.resize(300, 200);
    }
    QImage shown() { return control.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    test::TempFolder folder;
    MovieControl control;
};

TEST_P(UnplayableFile, ShowsTheMessageAndLogsTheReason) {
    const QString path = folder.path() + "cartoon.swf";
    folder.write("cartoon.swf", GetParam().bytes);
    LogCapture log;
    LogCapture::lines().clear();
    control.setMovie(path);
    EXPECT_EQ(control.movie(), path);
    EXPECT_EQ(control.totalFrames(), 0);
    const QImage image = shown();
    EXPECT_EQ(image.pixel(0, 0), Colors.background.rgb());
    EXPECT_EQ(image.pixel(299, 199), Colors.background.rgb());
    EXPECT_FALSE(textBounds(image).isEmpty()) << "no message drawn";
    ASSERT_EQ(LogCapture::lines().size(), 1);
    EXPECT_TRUE(LogCapture::lines().front().startsWith("cannot play " + path + ": "))
        << LogCapture::lines().front().toStdString();
    // The background value and scale mode do not change the message.
    control.setBackgroundColor(255);
    control.setScaleMode(2);
    EXPECT_EQ(shown().pixel(0, 0), Colors.background.rgb());
}

QByteArray cut(const QByteArray& bytes, int size) { return bytes.left(size); }

INSTANTIATE_TEST_SUITE_P(
    Files, UnplayableFile,
    ::testing::Values(BrokenFile{"Empty", QByteArray()}, BrokenFile{"NotAMovie", QByteArray("hello, world\n")},
                      BrokenFile{"Garbage", QByteArray("FWS\x0a garbage")},
                      BrokenFile{"OnlyTheSignature", cut(test::slidingBarMovie(), 8)},
                      // The header and the first tag's header: the file ends inside the first tag.
                      BrokenFile{"EndsInTheFirstTag", cut(test::slidingBarMovie(), 23)},
                      BrokenFile{"CompressedAndCut", QByteArray("CWS\x0a\x00\x10\x00\x00\x78\x9c\x01")}),
    [](const auto& param) { return std::string(param.param.name); });

// A movie cut after some of its frames plays what it has: no message, its first frame shows.
TEST(UnplayableMovie, MovieCutShortAfterItsFirstFramesPlays) {
    test::TempFolder folder;
    const QByteArray whole = test::slidingBarMovie();
    folder.write("half.swf", whole.left(whole.size() / 2));
    MovieControl control;
    control.setMessageColors(Colors);
    control.resize(100, 100);
    control.setMovie(folder.path() + "half.swf");
    EXPECT_GT(control.totalFrames(), 0);
    const QImage image = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(5, 50), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(50, 50), qRgb(0, 255, 0));
}

// Readable from a small window to a full screen: the message lies inside the area, away from
// its edges, and grows with it; a long file name loses its middle instead of running off.
TEST(UnplayableMovie, MessageFitsEveryAreaSize) {
    test::TempFolder folder;
    const QString longName = QString("a-very-long-movie-name-").repeated(6) + ".swf";
    folder.write(longName, QByteArray("not a movie"));
    MovieControl control;
    control.setMessageColors(Colors);
    control.setMovie(folder.path() + longName);
    int previousHeight = 0;
    for (const QSize size : {QSize(80, 50), QSize(320, 240), QSize(1280, 960)}) {
        SCOPED_TRACE(size.width());
        control.resize(size);
        const QRect text = textBounds(control.grab().toImage().convertToFormat(QImage::Format_RGB32));
        ASSERT_FALSE(text.isEmpty());
        EXPECT_GT(text.left(), 0);
        EXPECT_GT(text.top(), 0);
        EXPECT_LT(text.right(), size.width() - 1);
        EXPECT_LT(text.bottom(), size.height() - 1);
        EXPECT_GT(text.height(), previousHeight);
        previousHeight = text.height();
    }
}

TEST(UnplayableMovie, UnloadingOrAPlayableMovieTakesTheMessageAway) {
    test::TempFolder folder;
    folder.write("broken.swf", QByteArray("nothing"));
    folder.write("bar.swf", test::slidingBarMovie());
    MovieControl control;
    control.setMessageColors(Colors);
    control.resize(100, 100);
    for (const QString& next : {QString(), folder.path() + "bar.swf"}) {
        control.setMovie(folder.path() + "broken.swf");
        control.setMovie(next);
        EXPECT_TRUE(textBounds(control.grab().toImage().convertToFormat(QImage::Format_RGB32)).isEmpty());
    }
}

}  // namespace
