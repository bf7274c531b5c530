// The one interface through which the program's logic reaches the operating system.
// QtPlatform implements it for real; the tests use a fake that records and scripts calls.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace rv {

enum class MessageButtons { Ok, YesNo, OkCancel };
enum class MessageIcon { None, Information, Question, Warning, Critical };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct FileDialogRequest {
    QString title;
    QString initialName;         // folder and/or file name the dialog starts with
    QString filter;              // Qt filter syntax: "Name (*.ext);;All Files (*)"
    QString defaultSuffix = {};  // a save dialog adds it to a name chosen without an extension
};

class Platform {
public:
    virtual ~Platform() = default;

    // Lets the window system deliver pending events; handlers may be re-entered here.
    virtual void yield() = 0;
    virtual void beep() = 0;

    virtual MessageAnswer messageBox(const QString& text, const QString& title, MessageButtons buttons,
                                     MessageIcon icon) = 0;
    // Cancel is an empty result.
    virtual QString openFileName(const FileDialogRequest& request) = 0;
    // Asks the user before a chosen file that exists is replaced (with the default suffix added,
    // when the request has one and the name no extension); a "no" leaves the dialog open.
    virtual QString saveFileName(const FileDialogRequest& request) = 0;

    virtual void setClipboardImage(const QImage& image) = 0;
    virtual void setHourglass(bool busy) = 0;

    // Keeps the pointer inside a rectangle in global pixels; an empty rectangle frees it.
    virtual void pinPointer(const QRect& globalRect) = 0;
    virtual void freePointer() = 0;

    virtual QSize screenSize() const = 0;  // pixels
    // The part of the screen a window may fill (without panels and docks), pixels.
    virtual QSize availableScreenSize() const = 0;
    virtual int twipsPerPixel() const = 0;  // 1440 / logical DPI, 15 at 96 DPI

    // True when another instance of the program already runs in this user session.
    virtual bool anotherInstanceRunning() = 0;
    // Hands a text to the instance that runs; false when it cannot be reached.
    virtual bool passToRunningInstance(const QString& text) = 0;
    // Calls `handler` with each text a later start hands over, from the event loop; texts that
    // came before it was set are handed to it at once.
    virtual void onTextFromLaterStart(std::function<void(const QString&)> handler) = 0;
    virtual QString programFolder() const = 0;  // without a trailing separator, as the system gives it
    virtual QString commandLine() const = 0;    // the arguments after the program name, joined by blanks
    virtual QString workingFolder() const = 0;  // the folder the program was started in
    // True when the program may make and replace files in `folder`.
    virtual bool folderWritable(const QString& folder) const = 0;

    // The value `name` of the registry key `key` of the user's store, or an empty text.
    virtual QString readUserRegistryValue(const QString& key, const QString& name) const = 0;

    // Ends the process at once, without closing the other windows through their own steps.
    virtual void endProcess() = 0;

    // The user's data and configuration folders ($XDG_DATA_HOME, $XDG_CONFIG_HOME or their
    // defaults under the home folder), without a trailing separator; empty when unknown.
    virtual QString userDataFolder() const = 0;
    virtual QString userConfigFolder() const = 0;

    // Runs the program `name`, found on the search path, with `arguments` and waits for it to end.
    // False when no such program is installed.
    virtual bool runTool(const QString& name, const QStringList& arguments) = 0;
};

}  // namespace rv
