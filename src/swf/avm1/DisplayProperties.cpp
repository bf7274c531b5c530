#include "swf/avm1/DisplayProperties.h"

#include "swf/audio/StageSound.h"
#include "swf/avm1/Activation.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/input/Focus.h"
#include "swf/runtime/Bounds.h"
#include "swf/runtime/EditTextObject.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/Stage.h"

#include <array>
#include <cmath>

namespace swf::avm1 {
namespace {

constexpr std::array<const char*, DisplayPropertyCount> kNames = {
    "_x",          "_y",     "_xscale",      "_yscale",    "_currentframe", "_totalframes",  "_alpha",
    "_visible",    "_width", "_height",      "_rotation",  "_target",       "_framesloaded", "_name",
    "_droptarget", "_url",   "_highquality", "_focusrect", "_soundbuftime", "_quality",      "_xmouse",
    "_ymouse"};

// Positions are kept in whole twips, as the player keeps them; a text field's are cut toward
// zero rather than rounded.
double toTwips(const DisplayObject& object, double pixels) {
    return object.kind() == DisplayKind::EditText ? std::trunc(pixels * 20) : std::round(pixels * 20);
}

// How far auto-size moved a text field's left edge, in twips: scripts see the field itself
// move, so _x follows the edge.
double autoSizeShift(const DisplayObject& object) {
    const auto* field = dynamic_cast<const EditTextObject*>(&object);
    return field ? double(field->bounds().xMin) - field->requestedBounds().xMin : 0;
}

// A text field's _width and _height size its box, in whole twips, instead of scaling it.
void setFieldExtent(EditTextObject& field, bool width, double pixels) {
    const auto transform = field.scriptTransform();
    const double scale = std::abs(width ? transform.xScale : transform.yScale);
    if (scale == 0) return;
    const double twips = std::clamp(std::trunc(pixels * 20 / scale), 0.0, double(INT32_MAX / 2));
    Rect box = field.bounds();
    if (width)
        box.xMax = box.xMin + static_cast<std::int32_t>(twips);
    else
        box.yMax = box.yMin + static_cast<std::int32_t>(twips);
    field.setBounds(box);
}

// A clip scaled to nothing on one axis has no box at all: both its width and height are 0.
QRectF parentBounds(const DisplayObject& object) {
    const QTransform toParent = object.matrix.toTransform();
    return toParent.determinant() == 0 ? QRectF() : scriptBounds(object, toParent);
}

const MovieClip* asClip(const DisplayObject& object) { return dynamic_cast<const MovieClip*>(&object); }

void setScale(DisplayObject& object, double xScale, double yScale) {
    auto transform = object.scriptTransform();
    transform.xScale = xScale;
    transform.yScale = yScale;
    object.setScriptTransform(transform);
}

constexpr const char* kQualityNames[] = {"LOW", "MEDIUM", "HIGH", "BEST"};

// A number as the player turns it into a 32-bit integer: toward zero, and the lowest integer for
// anything out of range, infinities and NaN included.
double playerInteger(double number) {
    if (!(number >= -2147483648.0 && number < 2147483648.0)) return -2147483648.0;
    return std::trunc(number);
}

QString levelName(const DisplayObject& level) {
    for (const auto& [number, clip] : level.stage().levels())
        if (clip.get() == &level) return QStringLiteral("_level%1").arg(number);
    return QStringLiteral("_level0");
}

// Null and undefined leave the movie's setting alone and give an object back the movie's. The
// movie's setting is on unless an object or a value that counts as 0 turns it off (text that is
// no number counts as on).
void setFocusRect(Activation& activation, DisplayObject& object, const Value& value) {
    if (object.owner()) {
        object.focusRect = value.isNullish() ? std::nullopt : std::optional<bool>(activation.toBoolean(value));
        return;
    }
    // As with the other properties, empty text changes nothing.
    if (value.isNullish() || (value.isString() && value.asString().isEmpty())) return;
    if (value.isObject()) {
        object.stage().focusRects = false;
        return;
    }
    const double number = activation.toNumber(value);
    // Text that is no number turns it on, except in SWF 5 movies, where it changes nothing.
    if (std::isnan(number) && activation.swfVersion() < 6) return;
    object.stage().focusRects = std::isnan(number) || number != 0;
}

}  // namespace

int displayPropertyIndex(const QString& name) {
    if (name.isEmpty() || name[0] != QLatin1Char('_')) return -1;
    for (int i = 0; i < DisplayPropertyCount; ++i)
        if (name.compare(QLatin1String(kNames[static_cast<std::size_t>(i)]), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString displayPropertyName(int index) {
    return index >= 0 && index < DisplayPropertyCount ? QString::fromLatin1(kNames[static_cast<std::size_t>(index)])
                                                      : QString();
}

QString dotPath(const DisplayObject& object) {
    if (!object.owner()) return levelName(object);
    return dotPath(*object.owner()) + QLatin1Char('.') + object.name;
}

QString slashPath(const DisplayObject& object) {
    if (!object.owner()) return QStringLiteral("/");
    const QString parent = slashPath(*object.owner());
    return (parent == QLatin1String("/") ? parent : parent + QLatin1Char('/')) + object.name;
}

Value getDisplayProperty(Activation& activation, DisplayObject& object, int index) {
    const MovieClip* clip = asClip(object);
    switch (index) {
        case PropX: return (object.matrix.tx + autoSizeShift(object)) / 20;
        case PropY: return object.matrix.ty / 20;
        case PropXScale: return object.scriptTransform().xScale * 100;
        case PropYScale: return object.scriptTransform().yScale * 100;
        // An empty clip (createEmptyMovieClip) counts one frame but never enters it.
        case PropCurrentFrame:
            if (!clip) return Value();
            return clip->timeline() ? std::max(1, clip->currentFrame() + 1) : 0;
        case PropTotalFrames:
        case PropFramesLoaded: return clip ? Value(clip->timeline() ? clip->frameCount() : 1) : Value();
        case PropAlpha: return object.colorTransform.aMult * 100.0 / 256;
        case PropVisible: return object.visible;
        // Edges are whole twips.
        case PropWidth: {
            const QRectF bounds = parentBounds(object);
            return (std::round(bounds.right()) - std::round(bounds.left())) / 20;
        }
        case PropHeight: {
            const QRectF bounds = parentBounds(object);
            return (std::round(bounds.bottom()) - std::round(bounds.top())) / 20;
        }
        case PropRotation: return object.scriptTransform().rotation;
        case PropTarget: return slashPath(object);
        case PropName: return object.name;
        case PropDropTarget: return object.dropTarget;
        case PropUrl: {
            const MovieClip* owner = clip ? clip : object.parent();
            return owner ? owner->stage().urlOf(owner->movie()) : object.stage().movieUrl();
        }
        case PropHighQuality: {
            const int quality = activation.vm().stageQuality;
            return quality == 0 ? 0 : (quality == 3 ? 2 : 1);
        }
        case PropFocusRect:
            // A level answers for the whole movie (SWF 5 movies see it as a number); other
            // objects have their own, or null.
            if (!object.owner())
                return activation.swfVersion() < 6 ? Value(object.stage().focusRects ? 1 : 0)
                                                   : Value(object.stage().focusRects);
            return object.focusRect ? Value(*object.focusRect) : Value(Null{});
        case PropSoundBufTime: return activation.vm().sound ? activation.vm().sound->bufferSeconds : 5.0;
        case PropQuality: return QString::fromLatin1(kQualityNames[activation.vm().stageQuality]);
        case PropXMouse:
        case PropYMouse: {
            const QPointF mouse = pointerIn(object, object.stage().mouse);
            return (index == PropXMouse ? mouse.x() : mouse.y()) / 20;
        }
        default: return Value();
    }
}

void setDisplayProperty(Activation& activation, DisplayObject& object, int index, const Value& value) {
    if (index == PropName) {
        object.name = activation.toString(value);
        return;
    }
    if (index == PropFocusRect) {
        setFocusRect(activation, object, value);
        return;
    }
    // A property set to a value that is not a number keeps its value; undefined, null and empty
    // text count as none in every version.
    if (value.isNullish() || (value.isString() && value.asString().isEmpty())) return;
    if (index == PropQuality) {
        const QString name = activation.toString(value);
        for (int quality = 0; quality < 4; ++quality)
            if (name.compare(QLatin1String(kQualityNames[quality]), Qt::CaseInsensitive) == 0)
                activation.vm().stageQuality = quality;
        return;
    }
    const double number = activation.toNumber(value);
    if (std::isnan(number)) return;
    const auto script = [&object] { object.transformedByScript = true; };
    switch (index) {
        case PropVisible:
            object.visible = number != 0;
            if (!object.visible) dropFocusFrom(activation, object);
            break;
        // Positions are whole twips in 32 bits: what no such integer holds becomes the lowest.
        case PropX:
            object.matrix.tx = playerInteger(toTwips(object, number)) - autoSizeShift(object);
            script();
            break;
        case PropY:
            object.matrix.ty = playerInteger(toTwips(object, number));
            script();
            break;
        case PropXScale:
            setScale(object, number / 100, object.scriptTransform().yScale);
            script();
            break;
        case PropYScale:
            setScale(object, object.scriptTransform().xScale, number / 100);
            script();
            break;
        case PropAlpha:
            // An infinite alpha becomes the lowest 32-bit integer, of which 16 bits keep 0.
            object.colorTransform.aMult =
                std::isfinite(number) ? static_cast<std::int16_t>(std::clamp(number * 256 / 100, -32768.0, 32767.0))
                                      : 0;
            script();
            break;
        case PropRotation: {
            auto transform = object.scriptTransform();
            double degrees = std::fmod(number, 360.0);
            if (degrees > 180) degrees -= 360;
            if (degrees < -180) degrees += 360;
            transform.rotation = degrees;
            object.setScriptTransform(transform);
            script();
            break;
        }
        case PropWidth:
        case PropHeight: {
            if (auto* field = dynamic_cast<EditTextObject*>(&object)) {
                setFieldExtent(*field, index == PropWidth, number);
                script();
                break;
            }
            // The scale of the clip's own axis changes by the ratio of the new extent to the one
            // it has in its parent, even when it is turned and that axis lies the other way.
            // Nothing to measure (an empty clip) scales that axis to nothing: what the clip gets
            // later stays unseen.
            const QRectF placed = scriptBounds(object, object.matrix.toTransform());
            const double extent = index == PropWidth ? placed.width() : placed.height();
            const auto transform = object.scriptTransform();
            const double ratio = extent > 0 ? number * 20 / extent : 0.0;
            if (index == PropWidth)
                setScale(object, transform.xScale * ratio, transform.yScale);
            else
                setScale(object, transform.xScale, transform.yScale * ratio);
            script();
            break;
        }
        case PropSoundBufTime:
            // One setting for the whole player, whichever clip it is set on.
            if (audio::StageSound* sound = activation.vm().sound) sound->bufferSeconds = playerInteger(number);
            break;
        case PropHighQuality: activation.vm().stageQuality = number == 0 ? 0 : (number >= 2 ? 3 : 2); break;
        default: break;  // read-only, or a player setting scripts cannot change here
    }
}

}  // namespace swf::avm1
