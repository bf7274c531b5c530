#include "app/MainWindowTarget.h"

#include "app/frmMain.h"
#include "playback/MovieControl.h"
#include "skin/SkinDefinition.h"

namespace rv {

void MainWindowTarget::stopMovie() { window_.Flash->stop(); }
void MainWindowTarget::playMovie() { window_.Flash->play(); }
void MainWindowTarget::setScaleMode(std::int32_t mode) { window_.Flash->setScaleMode(mode); }
void MainWindowTarget::setBackgroundColor(std::int32_t color) { window_.Flash->setBackgroundColor(color); }
bool MainWindowTarget::loadSkin() { return LoadSkinFile(m_); }
void MainWindowTarget::drawButtonStrip() { window_.DrawButtonStrip(); }
void MainWindowTarget::layOut() { window_.frmResize(); }

}  // namespace rv
