// What the options dialog's OK acts on in the running program: the main window and its movie.
// An interface so that the order of the steps can be watched in tests.
#pragma once

#include <cstdint>

namespace rv {

class frmMain;
struct Module1;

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

// The running program's main window.
class MainWindowTarget final : public OptionTarget {
public:
    MainWindowTarget(Module1& m, frmMain& window) : m_(m), window_(window) {}

    void stopMovie() override;
    void playMovie() override;
    void setScaleMode(std::int32_t mode) override;
    void setBackgroundColor(std::int32_t color) override;
    bool loadSkin() override;
    void drawButtonStrip() override;
    void layOut() override;

private:
    Module1& m_;
    frmMain& window_;
};

}  // namespace rv
