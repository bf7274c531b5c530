#include "swf/avm1/MovieLoading.h"

#include "swf/avm1/Activation.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/Loads.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/movie/ImageMovie.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/Stage.h"

#include <QUrl>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace swf::avm1 {
namespace {

std::optional<int> levelOf(const QString& name) {
    if (!name.startsWith(QLatin1String("_level"), Qt::CaseInsensitive)) return std::nullopt;
    bool ok = false;
    const int number = name.mid(6).toInt(&ok);
    return ok && number >= 0 ? std::optional<int>(number) : std::nullopt;
}

// Puts `clip` where `target` is: a level, or the old clip's place with its name and transform.
// Returns false when the target went meanwhile.
bool place(Interpreter& vm, const MovieTarget& target, const std::shared_ptr<MovieClip>& clip, bool isMovie) {
    Stage& stage = vm.stage();
    if (target.level >= 0) {
        // A movie loaded into level 0 takes the opened one's place; the stage keeps its size
        // and frame rate.
        if (!isMovie) return false;
        stage.loadLevel(target.level, clip->moviePointer());
        return true;
    }
    DisplayObject* old = target.clip->display();
    MovieClip* parent = old ? old->parent() : nullptr;
    if (!parent) return false;
    clip->name = old->name;
    clip->matrix = old->matrix;
    clip->colorTransform = old->colorTransform;
    clip->visible = old->visible;
    clip->blendMode = old->blendMode;
    clip->filters = old->filters;
    clip->transformedByScript = old->transformedByScript;
    if (const auto* oldClip = dynamic_cast<const MovieClip*>(old)) clip->lockRoot = oldClip->lockRoot;
    parent->insertChild(old->depth(), clip);
    return true;
}

// The clip now at the target, once placed.
MovieClip* placedAt(Interpreter& vm, const MovieTarget& target, const std::shared_ptr<MovieClip>& clip) {
    return target.level >= 0 ? vm.stage().level(target.level) : clip.get();
}

// The script object a loader's listeners hear about: the clip or level at the target now.
Value eventTarget(Interpreter& vm, const MovieTarget& target) {
    if (target.level >= 0) {
        MovieClip* level = vm.stage().level(target.level);
        return level ? Value(vm.objectFor(*level)) : Value();
    }
    DisplayObject* display = target.clip->display();
    return display ? Value(vm.objectFor(*display)) : Value(target.clip);
}

// A movie file, or a picture shown as a one-frame movie; null for anything else.
std::shared_ptr<const Movie> loadedMovie(Interpreter& vm, const QByteArray& bytes) {
    const std::span<const std::uint8_t> data{reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                             std::size_t(bytes.size())};
    if (auto movie = swf::loadMovie(data)) return *movie;
    const Header& loader = vm.stage().movie().header;
    return imageMovie(data, loader.version, loader.frameRate);
}

// Through the loader's own broadcastMessage, which a movie may replace to watch the events.
void tell(Activation& activation, Object* loader, const char* event, std::initializer_list<Value> args) {
    if (!loader) return;
    std::vector<Value> list{Value(QString::fromLatin1(event))};
    list.insert(list.end(), args);
    activation.callMethod(Value(loader), QStringLiteral("broadcastMessage"), list);
}

}  // namespace

MovieTarget movieTargetOf(Activation& activation, const Value& target) {
    MovieTarget result;
    if (target.isNumber()) {
        if (target.asNumber() >= 0 && target.asNumber() <= std::numeric_limits<int>::max())
            result.level = static_cast<int>(target.asNumber());
        return result;
    }
    if (target.isString()) {
        if (const auto level = levelOf(target.asString())) {
            result.level = *level;
            return result;
        }
        auto* clip = dynamic_cast<StageObject*>(activation.resolveTarget(target.asString()));
        if (clip && clip->isClip()) result.clip = clip;
        return result;
    }
    auto* clip = dynamic_cast<StageObject*>(target.objectOrNull());
    if (clip && clip->isClip() && clip->display()) {
        DisplayObject* display = clip->display();
        if (!display->parent()) {
            // A level named by its clip.
            for (const auto& [number, level] : activation.vm().stage().levels())
                if (level.get() == display) result.level = number;
        } else {
            result.clip = clip;
        }
    }
    return result;
}

void loadMovieInto(Activation& activation, const QString& url, const MovieTarget& target, Object* loader) {
    if (!target.valid()) return;
    if (url.isEmpty()) {
        unloadMovieFrom(activation, target);
        return;
    }
    const qsizetype question = url.indexOf(QLatin1Char('?'));
    const QString path = question < 0 ? url : url.left(question);
    const QString query = question < 0 ? QString() : url.mid(question + 1);
    Interpreter& interpreter = activation.vm();
    std::vector<Value> keep{Value(target.clip), Value(loader)};
    interpreter.loads().request(
        interpreter, path, std::move(keep),
        [target, loader, path, query](Activation& at, const std::optional<QByteArray>& bytes) {
            Interpreter& vm = at.vm();
            Stage& stage = vm.stage();
            const QString address = QStringLiteral("file:///") + QString::fromUtf8(QUrl::toPercentEncoding(path, "/"));
            if (!bytes) {
                // The clip was emptied as its load began; it keeps the address it failed to load.
                if (target.clip) {
                    auto nothing = std::make_shared<Movie>();
                    nothing->header = stage.movie().header;
                    stage.setLoadedUrl(nothing, address);
                    std::shared_ptr<MovieClip> empty = stage.makeEmptyClip(nothing, 0);
                    if (empty && place(vm, target, empty, false)) vm.objectCreated(*empty, nullptr);
                }
                tell(at, loader, "onLoadError",
                     {eventTarget(vm, target), Value(QStringLiteral("URLNotFound")), Value(0)});
                return;
            }
            const auto movie = loadedMovie(vm, *bytes);
            std::shared_ptr<MovieClip> clip;
            if (movie) {
                clip = std::make_shared<MovieClip>(stage, movie, &movie->timeline);
                stage.setLoadedUrl(movie, address);
            } else {
                clip = stage.makeEmptyClip(stage.moviePointer(), 0);
            }
            // The new clip takes the target's place as the load starts: the loader's listeners
            // already see it.
            if (!clip || !place(vm, target, clip, movie != nullptr)) return;
            MovieClip* placed = placedAt(vm, target, clip);
            if (!placed) return;
            vm.objectCreated(*placed, nullptr);
            StageObject* object = vm.objectFor(*placed);
            if (target.clip) object->clipActions = target.clip->clipActions;
            // Anything but a movie or a picture loads as nothing: an empty clip, and no bytes
            // worth counting.
            const double size = movie ? static_cast<double>(bytes->size()) : 0.0;
            tell(at, loader, "onLoadStart", {Value(object)});
            tell(at, loader, "onLoadProgress", {Value(object), Value(size), Value(size)});
            tell(at, loader, "onLoadComplete", {Value(object), Value(0)});
            if (placed->removed()) return;
            if (!query.isEmpty()) decodeVariables(at, object, query);
            placed->enterFirstFrame();
            if (loader)
                vm.loads().afterDelivery({Value(loader), Value(object)}, [loader, object](Activation& after) {
                    tell(after, loader, "onLoadInit", {Value(object)});
                });
        });
}

void unloadMovieFrom(Activation& activation, const MovieTarget& target) {
    Interpreter& vm = activation.vm();
    if (target.level > 0) {
        vm.stage().removeLevel(target.level);
        return;
    }
    if (!target.clip) return;
    DisplayObject* old = target.clip->display();
    if (!old || !old->parent()) return;
    std::shared_ptr<MovieClip> empty = vm.stage().makeEmptyClip(old->parent()->moviePointer(), 0);
    if (empty && place(vm, target, empty, false)) vm.objectCreated(*empty, nullptr);
}

}  // namespace swf::avm1
