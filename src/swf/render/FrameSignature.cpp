#include "swf/render/FrameSignature.h"

#include "swf/runtime/BitmapObject.h"
#include "swf/runtime/ButtonObject.h"
#include "swf/runtime/DynamicDrawing.h"
#include "swf/runtime/EditTextObject.h"
#include "swf/runtime/MorphObject.h"
#include "swf/runtime/ShapeObject.h"
#include "swf/runtime/Stage.h"
#include "swf/runtime/StaticTextObject.h"
#include "swf/runtime/VideoObject.h"

#include <bit>

namespace swf::render {

namespace {

// As deep as the renderer draws; a tree deeper than that is not worth remembering.
constexpr int MaxNesting = 64;

std::uint64_t address(const void* pointer) { return reinterpret_cast<std::uintptr_t>(pointer); }

std::uint64_t packed(Rgba c) {
    return std::uint64_t{c.r} | std::uint64_t{c.g} << 8 | std::uint64_t{c.b} << 16 | std::uint64_t{c.a} << 24;
}

std::uint64_t packed(const ColorTransform& t) {
    const auto u = [](std::int16_t v) { return std::uint64_t(std::uint16_t(v)); };
    return u(t.rMult) | u(t.gMult) << 16 | u(t.bMult) << 32 | u(t.aMult) << 48;
}

std::uint64_t packedAdds(const ColorTransform& t) {
    const auto u = [](std::int16_t v) { return std::uint64_t(std::uint16_t(v)); };
    return u(t.rAdd) | u(t.gAdd) << 16 | u(t.bAdd) << 32 | u(t.aAdd) << 48;
}

}  // namespace

// What each kind shows beyond the common fields.
class KindSignature : public ConstDisplayVisitor {
public:
    KindSignature(FrameSignature& signature, int nesting) : s_(signature), nesting_(nesting) {}

    void visit(const MovieClip& clip) override {
        const DynamicDrawing* drawing = clip.drawing();
        s_.add(drawing ? address(drawing) : 0);
        s_.add(drawing ? drawing->version() : 0);
        s_.addChildren(clip.children(), nesting_ + 1);
    }
    void visit(const ShapeObject& shape) override { s_.add(address(&shape.shape())); }
    void visit(const MorphObject& morph) override {
        s_.add(address(&morph.morph()));
        s_.add(std::uint64_t{morph.ratio});
    }
    // A script may change attached pixels at any time; they are drawn every frame.
    void visit(const BitmapObject& bitmap) override {
        if (bitmap.attachedPixels())
            s_.untracked_ = true;
        else
            s_.add(address(&bitmap.bitmap()));
    }
    void visit(const ButtonObject& button) override { s_.addChildren(button.children(), nesting_ + 1); }
    void visit(const StaticTextObject& text) override { s_.add(address(text.character)); }
    // A field's text, caret, scrolling and layout change in many ways; it is drawn every frame.
    void visit(const EditTextObject&) override { s_.untracked_ = true; }
    void visit(const VideoObject&) override { s_.untracked_ = true; }

private:
    FrameSignature& s_;
    int nesting_;
};

bool FrameSignature::sameAsLast(const MovieClip& root, const StageView& view) {
    current_.clear();
    currentFilters_.clear();
    untracked_ = false;
    add(std::uint64_t(view.size.width()) << 32 | std::uint64_t(view.size.height()));
    for (double v :
         {view.toDevice.m11(), view.toDevice.m12(), view.toDevice.m13(), view.toDevice.m21(), view.toDevice.m22(),
          view.toDevice.m23(), view.toDevice.m31(), view.toDevice.m32(), view.toDevice.m33()})
        add(v);
    add(packed(view.stageColor) | packed(view.aroundColor) << 32);
    add(view.stageArea);
    add(std::uint64_t(view.antialias) | std::uint64_t(view.smoothBitmaps) << 1);
    const DisplayObject* focused = root.stage().focusHighlight.get();
    add(focused ? focused->serial() : 0);
    addObject(root, 0);

    return endSignature();
}

bool FrameSignature::samePictureAsLast(const DisplayObject& object, const PictureView& view) {
    current_.clear();
    currentFilters_.clear();
    untracked_ = false;
    const QTransform& t = view.toLayer;
    for (double v : {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy(), view.filterScaleX, view.filterScaleY}) add(v);
    add(QRectF(view.layer));
    add(packed(view.colors));
    add(packedAdds(view.colors));
    add(std::uint64_t(view.antialias) | std::uint64_t(view.smoothBitmaps) << 1);
    pictureOf_ = &object;
    addObject(object, 0);
    pictureOf_ = nullptr;
    return endSignature();
}

bool FrameSignature::endSignature() {
    const bool same = !untracked_ && current_ == last_ && currentFilters_ == lastFilters_;
    std::swap(current_, last_);
    std::swap(currentFilters_, lastFilters_);
    currentFilters_.clear();
    if (untracked_) last_.clear();
    return same;
}

void FrameSignature::addChildren(const MovieClip::Children& children, int nesting) {
    add(std::uint64_t(children.size()));
    for (const auto& [depth, child] : children) {
        add(std::uint64_t(std::uint32_t(depth)));
        addObject(*child, nesting);
    }
}

void FrameSignature::addObject(const DisplayObject& object, int nesting) {
    if (nesting >= MaxNesting) {
        untracked_ = true;
        return;
    }
    add(object.serial());
    add(std::uint64_t(object.kind()) | std::uint64_t(object.clipDepth) << 8 | std::uint64_t(object.blendMode) << 24 |
        std::uint64_t(object.visible) << 32 | std::uint64_t(object.cacheAsBitmap) << 33 |
        std::uint64_t(object.opaqueBackground.has_value()) << 34 | std::uint64_t(object.scrollRect.has_value()) << 35 |
        std::uint64_t(object.scale9Grid.has_value()) << 36);
    const Matrix& m = object.matrix;
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) add(v);
    add(packed(object.colorTransform));
    add(packedAdds(object.colorTransform));
    if (object.opaqueBackground) add(packed(*object.opaqueBackground));
    if (object.scrollRect) add(*object.scrollRect);
    if (object.scale9Grid) add(*object.scale9Grid);
    const DisplayObject* mask = object.scriptMask();
    add(mask ? mask->serial() : 0);
    if (mask && pictureOf_) untracked_ = true;
    // Filters are written down whole beside the numbers; a picture's own are its caller's to
    // compare. A displacement map's pixels may change unseen.
    if (!object.filters.empty() && &object != pictureOf_) {
        for (const Filter& filter : object.filters)
            if (std::holds_alternative<DisplacementMapFilter>(filter)) untracked_ = true;
        currentFilters_.push_back(object.filters);
    }
    KindSignature kind(*this, nesting);
    object.accept(kind);
}

void FrameSignature::add(double value) { current_.push_back(std::bit_cast<std::uint64_t>(value)); }

void FrameSignature::add(const QRectF& rect) {
    for (double v : {rect.x(), rect.y(), rect.width(), rect.height()}) add(v);
}

}  // namespace swf::render
