/*
 * Turns the tool's argument list into a RenderOptions value in one left-to-right pass, stopping at
 * the first bad argument with a one-line message. Counts go through positive, which bounds them,
 * and sizes and quality names go through their own parsers, which return nothing rather than
 * guess. An option that takes a value consumes the next argument whatever it looks like, so "--png
 * --trace" names a file "--trace". Exactly one argument not starting with "--" must be present as
 * the movie, and it may stand anywhere in the list.
 */
#include "RenderOptions.h"

#include <QRegularExpression>

namespace rv::render_tool {

namespace {

// Sizes and frame counts beyond these are typing errors, not requests.
constexpr int MaxFrames = 1'000'000;
constexpr int MaxSide = 8192;

// Accepts only a whole number from 1 to limit. toInt fails on empty text, on non-digits and on
// values beyond int, so "0", "-3", "" and "12a" all give nullopt, as does 9000 against MaxSide.
std::optional<int> positive(const QString& text, int limit) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 1 || value > limit) return std::nullopt;
    return value;
}

std::optional<QSize> parseSize(const QString& text) {
    // Anchored at both ends, so "640x480" and "640X480" match but "640x480px" and " 640x480" do
    // not. Each side is then bounded by MaxSide, so "9000x100" fails.
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)[xX](\\d+)$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    const auto width = positive(match.captured(1), MaxSide);
    const auto height = positive(match.captured(2), MaxSide);
    if (!width || !height) return std::nullopt;
    return QSize(*width, *height);
}

// Names are matched exactly and case-sensitively, so "High" is rejected.
std::optional<Quality> parseQuality(const QString& text) {
    if (text == QLatin1String("low")) return Quality::Low;
    if (text == QLatin1String("medium")) return Quality::Medium;
    if (text == QLatin1String("high")) return Quality::High;
    if (text == QLatin1String("best")) return Quality::Best;
    return std::nullopt;
}

}  // namespace

QString usageText() {
    return QStringLiteral(
        "usage: reel-vortex-render [--frames N] [--png FILE] [--audio FILE.wav] [--size WxH] "
        "[--quality low|medium|high|best] [--device-font=FILE] [--input FILE] [--trace] [--info] [--actions] "
        "[--bench N] MOVIE.swf");
}

std::expected<RenderOptions, QString> parseRenderOptions(const QStringList& arguments) {
    RenderOptions options;
    bool haveMovie = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // The value-taking options are listed once, so the missing-value check and the consuming
        // of the next argument apply to all of them alike. --device-font is not among them because
        // it carries its value after '='.
        const bool takesValue = argument == QLatin1String("--frames") || argument == QLatin1String("--png") ||
                                argument == QLatin1String("--audio") || argument == QLatin1String("--size") ||
                                argument == QLatin1String("--quality") || argument == QLatin1String("--input") ||
                                argument == QLatin1String("--bench");
        // A value-taking option given as the last argument is an error, so nothing is read past
        // the end of the list.
        if (takesValue && i + 1 >= arguments.size())
            return std::unexpected(QStringLiteral("%1 needs a value").arg(argument));
        const QString value = takesValue ? arguments[i + 1] : QString();
        // Skipping the consumed value keeps the next pass from reading it as an option or as the
        // movie path.
        if (takesValue) ++i;

        // A repeated option overwrites the earlier value. --frames and --bench share the same
        // 1..MaxFrames bound.
        if (argument == QLatin1String("--frames")) {
            const auto frames = positive(value, MaxFrames);
            if (!frames) return std::unexpected(QStringLiteral("--frames wants a whole number from 1: %1").arg(value));
            options.frames = *frames;
        } else if (argument == QLatin1String("--bench")) {
            const auto frames = positive(value, MaxFrames);
            if (!frames) return std::unexpected(QStringLiteral("--bench wants a whole number from 1: %1").arg(value));
            options.benchFrames = *frames;
        } else if (argument == QLatin1String("--png")) {
            if (value.isEmpty()) return std::unexpected(QStringLiteral("--png wants a file name"));
            options.pngPath = value;
        } else if (argument == QLatin1String("--audio")) {
            if (value.isEmpty()) return std::unexpected(QStringLiteral("--audio wants a file name"));
            options.audioPath = value;
        } else if (argument == QLatin1String("--size")) {
            // The size is assigned before it is checked, but an error return discards the whole
            // options value.
            options.size = parseSize(value);
            if (!options.size) return std::unexpected(QStringLiteral("--size wants WIDTHxHEIGHT: %1").arg(value));
        } else if (argument == QLatin1String("--quality")) {
            const auto quality = parseQuality(value);
            if (!quality)
                return std::unexpected(QStringLiteral("--quality wants low, medium, high or best: %1").arg(value));
            options.quality = *quality;
        } else if (argument == QLatin1String("--input")) {
            if (value.isEmpty()) return std::unexpected(QStringLiteral("--input wants a file name"));
            options.inputPath = value;
        } else if (argument.startsWith(QLatin1String("--device-font="))) {
            // Everything after the first '=' is the font path, so later '=' signs stay in it. An
            // empty path is allowed and leaves device text on the system's fonts.
            options.deviceFont = argument.mid(argument.indexOf(u'=') + 1);
        } else if (argument == QLatin1String("--trace")) {
            options.trace = true;
        } else if (argument == QLatin1String("--info")) {
            options.info = true;
        } else if (argument == QLatin1String("--actions")) {
            options.actions = true;
        } else if (argument.startsWith(QLatin1String("--"))) {
            return std::unexpected(QStringLiteral("unknown option %1").arg(argument));
        } else if (haveMovie) {
            return std::unexpected(QStringLiteral("only one movie, please: %1").arg(argument));
        } else {
            options.moviePath = argument;
            haveMovie = true;
        }
    }
    // The movie check waits until after the loop, so the movie may come before or after the
    // options.
    if (!haveMovie) return std::unexpected(QStringLiteral("no movie given"));
    return options;
}

}  // namespace rv::render_tool
