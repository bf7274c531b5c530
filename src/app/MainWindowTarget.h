// What the options dialog's OK acts on in the running program: the main window and its movie.
#pragma once

#include "options/OptionTarget.h"

namespace rv {

class frmMain;
struct Module1;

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
