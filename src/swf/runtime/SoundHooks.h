// What the timelines tell the sound layer: the event sounds of the frames they enter. The runtime
// plays nothing itself; the player's sound implements these hooks.
#pragma once

#include "swf/format/Sound.h"

namespace swf {

class ButtonObject;
class MovieClip;

class SoundHooks {
public:
    virtual ~SoundHooks() = default;
    // A StartSound or StartSound2 of a frame `clip` entered by playing or by a goto; frames a goto
    // steps over start nothing.
    virtual void startSound(MovieClip& clip, const StartSound& start) = 0;
    // The sound of a button's state change (DefineButtonSound).
    virtual void startButtonSound(ButtonObject& button, const ButtonSound& sound) = 0;
};

// A stage without sound.
class NoSoundHooks : public SoundHooks {
public:
    void startSound(MovieClip&, const StartSound&) override {}
    void startButtonSound(ButtonObject&, const ButtonSound&) override {}
};

}  // namespace swf
