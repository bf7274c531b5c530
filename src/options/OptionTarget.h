// What the options dialog's OK acts on in the running program: the main window and its movie.
// An interface so that the order of the steps can be watched in tests.
#pragma once

#include <cstdint>

namespace rv {

class OptionTarget {
public:
    virtual ~OptionTarget() = default;

    virtual void stopMovie() = 0;
    virtual void playMovie() = 0;
    virtual void setScaleMode(std::int32_t mode) = 0;
    virtual void setBackgroundColor(std::int32_t color) = 0;
    // Reads the skin named by Settings.SkinName into SkinImages; false when it cannot be read.
    virtual bool loadSkin() = 0;
    virtual void drawButtonStrip() = 0;
    virtual void layOut() = 0;
};

}  // namespace rv
