// A display object: one node of the display tree, of one kind (clip, shape, text, button...).
// Every kind is a class of its own; code that must treat each kind implements DisplayVisitor, so
// a new kind does not compile until every visitor handles it.
#pragma once

#include "swf/format/Color.h"
#include "swf/format/Filters.h"
#include "swf/format/Geometry.h"
#include "swf/movie/Movie.h"

#include <QRectF>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace swf {

class Stage;
class MovieClip;
class ShapeObject;
class MorphObject;
class BitmapObject;
class StaticTextObject;
class EditTextObject;
class ButtonObject;
class VideoObject;

enum class DisplayKind { MovieClip, Shape, Morph, Bitmap, StaticText, EditText, Button, Video };

// Kinds scripts can address by name: they get a default instance name when placed unnamed.
// Shapes, morphs, bitmaps and static text are only drawn.
inline bool isScriptAddressable(DisplayKind kind) {
    return kind == DisplayKind::MovieClip || kind == DisplayKind::Button || kind == DisplayKind::EditText ||
           kind == DisplayKind::Video;
}

class DisplayVisitor {
public:
    virtual ~DisplayVisitor() = default;
    virtual void visit(MovieClip& object) = 0;
    virtual void visit(ShapeObject& object) = 0;
    virtual void visit(MorphObject& object) = 0;
    virtual void visit(BitmapObject& object) = 0;
    virtual void visit(StaticTextObject& object) = 0;
    virtual void visit(EditTextObject& object) = 0;
    virtual void visit(ButtonObject& object) = 0;
    virtual void visit(VideoObject& object) = 0;
};

class ConstDisplayVisitor {
public:
    virtual ~ConstDisplayVisitor() = default;
    virtual void visit(const MovieClip& object) = 0;
    virtual void visit(const ShapeObject& object) = 0;
    virtual void visit(const MorphObject& object) = 0;
    virtual void visit(const BitmapObject& object) = 0;
    virtual void visit(const StaticTextObject& object) = 0;
    virtual void visit(const EditTextObject& object) = 0;
    virtual void visit(const ButtonObject& object) = 0;
    virtual void visit(const VideoObject& object) = 0;
};

// What the script layer hangs on a display object (its script object). The runtime only keeps
// the pointer; the script layer owns and frees what it points to.
class ScriptBinding {
public:
    virtual ~ScriptBinding() = default;
};

// Depths: the timeline's depths are 1 ... 16000; scripts see them shifted by this amount, so
// the timeline's objects have negative script depths and script-made clips positive ones.
constexpr int kScriptDepthOffset = 16384;
// The highest depth scripts can put a clip at (in script depths).
constexpr int kMaxScriptDepth = 2130690044;
// A clip its timeline removed while a handler awaits its unload waits at script depth
// -32769 - depth, under everything else, until it goes.
constexpr int kUnloadingDepth = -32769 + kScriptDepthOffset;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject(Stage& stage, DisplayKind kind);
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    virtual void accept(DisplayVisitor& visitor) = 0;
    virtual void accept(ConstDisplayVisitor& visitor) const = 0;

    DisplayKind kind() const { return kind_; }
    Stage& stage() const { return *stage_; }
    MovieClip* parent() const { return parent_; }
    // What this object is shown inside: its parent clip, or the button whose state shows it.
    DisplayObject* owner() const;
    int depth() const { return depth_; }              // the container's depth (timeline depths as stored)
    std::uint64_t serial() const { return serial_; }  // creation order, unique in the stage
    bool removed() const { return removed_; }         // taken off the display tree
    bool unloading() const { return unloading_; }     // removed by its timeline, told so, still shown

    // The root of the tree this object is in (a level), or this object when it has no parent.
    const DisplayObject& topmost() const;

    // The placement the object came from, for timeline objects.
    std::uint16_t characterId = 0;
    const Character* character = nullptr;  // null for clips made by scripts
    int placedFrame = -1;                  // the parent's frame whose PlaceObject created this object

    QString name;
    Matrix matrix;
    ColorTransform colorTransform;
    std::uint16_t clipDepth = 0;  // 0: not a mask; else masks the depths (depth, clipDepth]
    std::uint8_t blendMode = 0;   // 0 and 1 are normal
    bool visible = true;
    bool cacheAsBitmap = false;
    FilterList filters;                    // drawn in order over the object
    std::optional<Rgba> opaqueBackground;  // fills the object's bounds behind it
    QString dropTarget;  // _droptarget: the clip it was last dragged over ("/a/b"), empty if none
    // _focusrect of this object: whether the focus rectangle surrounds it; none follows the movie's.
    std::optional<bool> focusRect;
    // Set by scripts: the part of the object shown (its own coordinates, twips), moved to its
    // origin; nothing outside it is drawn.
    std::optional<QRectF> scrollRect;
    // Set by scripts: a scale-9 grid (own coordinates, twips) that replaces the character's.
    std::optional<QRectF> scale9Grid;
    // Set once a script moved, scaled, rotated or coloured the object: the timeline no longer
    // moves or colours it.
    bool transformedByScript = false;

    // Scale and rotation as scripts see them, kept apart from the matrix so that setting one keeps
    // the others exact (a matrix loses the sign and the rotation of a zero scale).
    struct ScriptTransform {
        double xScale = 1;  // 1 = 100%
        double yScale = 1;
        double rotation = 0;  // degrees
    };
    const ScriptTransform& scriptTransform() const;
    // Sets scale and rotation and rebuilds the matrix's linear part from them.
    void setScriptTransform(const ScriptTransform& transform);
    void setMatrix(const Matrix& value);  // and forget the script transform

    // Set by scripts (setMask): the object, anywhere in the tree, whose shape this one shows
    // through. A mask serves one object at a time and is not drawn itself while it does; the
    // pairing lapses while either of the two is off the tree.
    DisplayObject* scriptMask() const;
    bool isScriptMask() const;
    void setScriptMask(DisplayObject* mask);  // null: none

    ScriptBinding* script = nullptr;  // the script object, once the script layer made one

protected:
    friend class MovieClip;
    friend class ButtonObject;

private:
    Stage* stage_;
    DisplayKind kind_;
    MovieClip* parent_ = nullptr;
    DisplayObject* button_ = nullptr;  // the button showing this object in one of its states
    int depth_ = 0;
    std::uint64_t serial_;
    bool removed_ = false;
    bool unloading_ = false;
    mutable ScriptTransform transform_;
    mutable bool transformValid_ = false;
    std::weak_ptr<DisplayObject> scriptMask_;
    std::weak_ptr<DisplayObject> scriptMaskOf_;  // the object this one masks
};

// Kinds that hold no more state than a character and the common fields.
template <typename Self, DisplayKind Kind>
class SimpleDisplayObject : public DisplayObject {
public:
    explicit SimpleDisplayObject(Stage& stage) : DisplayObject(stage, Kind) {}
    void accept(DisplayVisitor& visitor) override { visitor.visit(static_cast<Self&>(*this)); }
    void accept(ConstDisplayVisitor& visitor) const override { visitor.visit(static_cast<const Self&>(*this)); }
};

}  // namespace swf
