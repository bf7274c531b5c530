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

}  // namespace swf::audio
