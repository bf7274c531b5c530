// How loud a sound plays and which speaker each of its channels reaches.
#pragma once

namespace swf::audio {

// The four channel weights and the volume scripts set on a sound, as fractions (a script's
// percentages / 100). Output left = volume × (leftToLeft × left + rightToLeft × right), and the
// same for the right speaker.
struct SoundTransform {
    float leftToLeft = 1, rightToLeft = 0, leftToRight = 0, rightToRight = 1;
    float volume = 1;
    bool operator==(const SoundTransform&) const = default;

    // `outer` applied after this transform: the combined effect of a clip's and the movie's sound.
    SoundTransform then(const SoundTransform& outer) const {
        return {outer.leftToLeft * leftToLeft + outer.rightToLeft * leftToRight,
                outer.leftToLeft * rightToLeft + outer.rightToLeft * rightToRight,
                outer.leftToRight * leftToLeft + outer.rightToRight * leftToRight,
                outer.leftToRight * rightToLeft + outer.rightToRight * rightToRight, volume * outer.volume};
    }
};

// A transform as scripts set and read it (setVolume, setPan, setTransform): whole percentages.
struct SoundLevels {
    int volume = 100;
    int leftToLeft = 100, leftToRight = 0, rightToRight = 100, rightToLeft = 0;
    bool operator==(const SoundLevels&) const = default;

    SoundTransform transform() const {
        return {leftToLeft / 100.0f, rightToLeft / 100.0f, leftToRight / 100.0f, rightToRight / 100.0f,
                volume / 100.0f};
    }
    // A pan turns one side down: -100 leaves only the left speaker, 100 only the right.
    void setPan(int pan) {
        leftToLeft = pan > 0 ? 100 - pan : 100;
        rightToRight = pan < 0 ? 100 + pan : 100;
        leftToRight = rightToLeft = 0;
    }
    // Read back from the channel weights, so a transform set since shows in it too.
    int pan() const { return leftToLeft != 100 ? 100 - leftToLeft : rightToRight - 100; }
};

}  // namespace swf::audio
