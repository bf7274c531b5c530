// The Platform of a running program: Qt widgets, the X11/Wayland session, the file system.
#pragma once

#include <memory>

#include "platform/Platform.h"

class QWidget;

namespace rv {

class InstanceChannel;

class QtPlatform final : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    void yield() override;
    void beep() override;
    MessageAnswer messageBox(const QString& text, const QString& title, MessageButtons buttons,
                             MessageIcon icon) override;
    QString openFileName(const FileDialogRequest& request) override;
    QString saveFileName(const FileDialogRequest& request) override;
    void setClipboardImage(const QImage& image) override;
    void setHourglass(bool busy) override;
    void pinPointer(const QRect& globalRect) override;
    void freePointer() override;
    QSize screenSize() const override;
    QSize availableScreenSize() const override;
    int twipsPerPixel() const override;
    bool anotherInstanceRunning() override;
    bool passToRunningInstance(const QString& text) override;
    void onTextFromLaterStart(std::function<void(const QString&)> handler) override;
    QString programFolder() const override;
    QString commandLine() const override;
    QString workingFolder() const override;
    bool folderWritable(const QString& folder) const override;
    QString readUserRegistryValue(const QString& key, const QString& name) const override;
    void endProcess() override;
    QString userDataFolder() const override;
    QString userConfigFolder() const override;
    bool runTool(const QString& name, const QStringList& arguments) override;

private:
    std::unique_ptr<InstanceChannel> instances_;
    bool hourglass_ = false;
};

}  // namespace rv
