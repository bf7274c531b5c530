// The command line of reel-vortex-render, read into plain values.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <expected>
#include <optional>

namespace rv::render_tool {

enum class Quality { Low, Medium, High, Best };

struct RenderOptions {
    int frames = 1;
    int benchFrames = 0;        // above 0: time this many frames played and drawn, print one line
    QString pngPath;            // empty: no picture
    QString audioPath;          // empty: no sound track
    std::optional<QSize> size;  // none: the movie's own stage size
    Quality quality = Quality::High;
    bool trace = false;
    bool info = false;
    bool actions = false;  // list the movie's actions instead of playing it
    QString inputPath;     // recorded mouse and keyboard events to deliver; empty: none
    QString deviceFont;    // the only font device text is drawn with; empty: the system's fonts
    QString moviePath;
};

// Reads the arguments after the program name; an error is a one-line message for stderr.
std::expected<RenderOptions, QString> parseRenderOptions(const QStringList& arguments);

QString usageText();

}  // namespace rv::render_tool
