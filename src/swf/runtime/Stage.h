// The stage: the levels of the display tree (_level0 is the movie that was opened), the stage
// size, the script hooks and the host, and the limits that keep a movie from exhausting memory.
#pragma once

#include "swf/movie/Movie.h"
#include "swf/runtime/DisplayHandle.h"
#include "swf/runtime/DisplayObject.h"
#include "swf/runtime/PlayerHost.h"
#include "swf/runtime/RenderHooks.h"
#include "swf/runtime/ScriptHooks.h"
#include "swf/runtime/SoundHooks.h"
#include "swf/runtime/StageFonts.h"
#include "swf/shape/ShapeCache.h"

#include <QPointF>
#include <QRectF>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace swf {

class MovieClip;

class Stage {
public:
    // Sprites deeper than this are not made (they would draw nothing), so a sprite that places
    // itself ends there.
    static constexpr int kMaxNesting = 64;
    // Display objects alive at once at most; placements past it are skipped.
    static constexpr std::size_t kMaxObjects = 200000;

    Stage(std::shared_ptr<const Movie> movie, PlayerHost& host);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    const Movie& movie() const { return *movie_; }
    const std::shared_ptr<const Movie>& moviePointer() const { return movie_; }
    PlayerHost& host() const { return *host_; }
    ScriptHooks& hooks() const { return *hooks_; }
    void setHooks(ScriptHooks* hooks);
    SoundHooks& sounds() const { return *sounds_; }
    void setSoundHooks(SoundHooks* sounds);
    RenderHooks& renderHooks() const { return *renderHooks_; }
    void setRenderHooks(RenderHooks* hooks);
    // The faces text is laid out and drawn with.
    StageFonts& fonts() { return fonts_; }

    // _level0; it exists from construction on (before its first frame is entered).
    MovieClip& root() const { return *levels_.at(0); }
    MovieClip* level(int number) const;
    const std::map<int, std::shared_ptr<MovieClip>>& levels() const { return levels_; }
    // Puts a movie at a level (replacing what was there); level 0 replaces the root.
    MovieClip& loadLevel(int number, std::shared_ptr<const Movie> movie);
    void removeLevel(int number);

    // Makes the display object of a character, or null when the id is unknown, the nesting too
    // deep or the stage full. It is not yet on the tree. With `instanceName`, an object scripts
    // can address is named "instanceN" at once, before a button makes what its state shows.
    std::shared_ptr<DisplayObject> instantiate(const std::shared_ptr<const Movie>& movie, std::uint16_t id,
                                               int nesting, bool instanceName = false);
    // A new empty clip (createEmptyMovieClip), or null when the stage is full.
    std::shared_ptr<MovieClip> makeEmptyClip(const std::shared_ptr<const Movie>& movie, int nesting);

    // The movie's address as _url shows it ("file:///...").
    const QString& movieUrl() const { return movieUrl_; }
    void setMovieUrl(QString url) { movieUrl_ = std::move(url); }
    // A loaded movie's address, and the one `movie` shows (the opened movie's when none was set).
    void setLoadedUrl(const std::shared_ptr<const Movie>& movie, QString url) {
        loadedUrls_[movie.get()] = {movie, std::move(url)};
    }
    const QString& urlOf(const Movie& movie) const {
        const auto it = loadedUrls_.find(&movie);
        // An entry of a movie that has gone may share the address of a newer one.
        if (it == loadedUrls_.end() || it->second.first.expired()) return movieUrl_;
        return it->second.second;
    }
    // The pointer on the stage, in twips.
    QPointF mouse;
    // startDrag: the object that follows the pointer.
    struct Drag {
        DisplayHandle object;
        bool lockCenter = false;
        std::optional<QRectF> bounds;  // pixels, in the parent's coordinates
        QPointF offset;                // twips, from the pointer to the object, in the parent's coordinates
    };
    std::optional<Drag> drag;
    // The object the yellow focus rectangle surrounds while it shows (after a Tab), and the
    // movie's own _focusrect, which objects without one of their own follow.
    DisplayHandle focusHighlight;
    bool focusRects = true;

    // The compiled shapes of every movie on the stage, for drawing and hit tests alike.
    ShapeCache& shapes() const { return shapes_; }

    std::uint64_t tick() const { return tick_; }
    void beginTick() { ++tick_; }

    // Objects their timelines removed while handlers await their unload: they go once the
    // scripts queued meanwhile have run (finishRemovals).
    void removeAfterScripts(const std::shared_ptr<DisplayObject>& object) { unloading_.push_back(object); }
    void finishRemovals();

    // DoInitAction runs once per sprite definition; true the first time it is asked for.
    bool claimInitActions(const Movie& movie, std::uint16_t spriteId);

    // "instance1", "instance2"...: the names of unnamed timeline objects, counted over the stage.
    QString nextInstanceName() { return QStringLiteral("instance%1").arg(++lastInstanceName_); }

    std::uint64_t nextSerial() { return ++lastSerial_; }
    void objectAdded() { ++liveObjects_; }
    void objectDropped() { --liveObjects_; }
    bool full() const { return liveObjects_ >= kMaxObjects; }

private:
    std::shared_ptr<MovieClip> makeLevel(std::shared_ptr<const Movie> movie);

    std::shared_ptr<const Movie> movie_;
    StageFonts fonts_;  // before the levels: their text refers to its faces
    QString movieUrl_;
    std::map<const Movie*, std::pair<std::weak_ptr<const Movie>, QString>> loadedUrls_;
    PlayerHost* host_;
    NoScriptHooks noHooks_;
    ScriptHooks* hooks_ = &noHooks_;
    NoSoundHooks noSounds_;
    SoundHooks* sounds_ = &noSounds_;
    NoRenderHooks noRenderHooks_;
    RenderHooks* renderHooks_ = &noRenderHooks_;
    std::map<int, std::shared_ptr<MovieClip>> levels_;
    // Every movie whose characters were placed: the shape cache keys on their definitions.
    std::set<std::shared_ptr<const Movie>> movies_;
    mutable ShapeCache shapes_;
    std::set<std::pair<const Movie*, std::uint16_t>> initActionsRun_;
    std::uint64_t tick_ = 0;
    std::vector<std::weak_ptr<DisplayObject>> unloading_;
    std::uint64_t lastSerial_ = 0;
    std::uint64_t lastInstanceName_ = 0;
    std::size_t liveObjects_ = 0;
};

}  // namespace swf
