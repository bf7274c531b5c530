// A button (DefineButton, DefineButton2) placed on a timeline: the characters of its current
// state (up, over or down) as children, and the characters of its hit-test state, which are
// never drawn and decide where the pointer is over the button.
#pragma once

#include "swf/runtime/MovieClip.h"

namespace swf {

class ButtonObject : public DisplayObject {
public:
    enum class State { Up, Over, Down };
    using Children = MovieClip::Children;

    // `definition` belongs to `movie`. The button shows its up state once setState was called.
    ButtonObject(Stage& stage, std::shared_ptr<const Movie> movie, const Button& definition, int nesting);
    ~ButtonObject() override;

    void accept(DisplayVisitor& visitor) override { visitor.visit(*this); }
    void accept(ConstDisplayVisitor& visitor) const override { visitor.visit(*this); }

    const Button& definition() const { return *definition_; }
    const Movie& movie() const { return *movie_; }
    const std::shared_ptr<const Movie>& moviePointer() const { return movie_; }

    State state() const { return state_; }
    // Shows the records of `state`. A record the old and the new state share keeps its object
    // (a clip in it plays on); the others are made anew. A change between two shown states plays
    // the button's sound for it.
    void setState(State state);
    // What the current state shows, by depth.
    const Children& children() const { return children_; }
    DisplayObject* childNamed(const QString& name, bool caseSensitive) const {
        return MovieClip::namedAmong(children_, name, caseSensitive);
    }
    // What the hit-test state holds, by depth (made on first use; it is never drawn).
    const Children& hitArea() const;

private:
    void playSound(State from, State to);
    static void release(Children& children);

    using Records = std::map<int, const ButtonRecord*>;  // the record behind each child, by depth
    // The objects of the records that take part in `stateBit`; an object of `old` stays where
    // `oldRecords` shows it came from the same record.
    Children build(std::uint8_t stateBit, Children& old, const Records& oldRecords, Records& records) const;

    std::shared_ptr<const Movie> movie_;
    const Button* definition_;
    int nesting_;
    State state_ = State::Up;
    bool built_ = false;
    Children children_;
    Records records_;
    mutable std::optional<Children> hitArea_;
};

// A child of a clip, or of what a button's state shows, by name (as MovieClip::childNamed).
DisplayObject* childNamed(const DisplayObject& owner, const QString& name, bool caseSensitive);

}  // namespace swf
