// A Platform for tests: records what the logic asks of the system, answers dialogs and message
// boxes from a script, and can run a scripted event at a chosen yield.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "platform/Platform.h"

namespace rv::test {

struct RecordedMessage {
    QString text;
    QString title;
    MessageButtons buttons;
    MessageIcon icon;
};

class FakePlatform : public Platform {
public:
    void yield() override;
    void beep() override { ++beeps; }
    MessageAnswer messageBox(const QString& text, const QString& title, MessageButtons buttons,
                             MessageIcon icon) override;
    QString openFileName(const FileDialogRequest& request) override;
    QString saveFileName(const FileDialogRequest& request) override;
    void setClipboardImage(const QImage& image) override { clipboard = image; }
    void setHourglass(bool busy) override { hourglassChanges.push_back(busy); }
    void pinPointer(const QRect& rect) override { pinned = rect; }
    void freePointer() override {
        pinned = QRect();
        ++pointerFrees;
    }
    QSize screenSize() const override { return screen; }
    QSize availableScreenSize() const override { return available; }
    int twipsPerPixel() const override { return tpp; }
    bool anotherInstanceRunning() override { return otherInstance; }
    bool passToRunningInstance(const QString& text) override {
        passedOn.push_back(text);
        return otherInstance;
    }
    void onTextFromLaterStart(std::function<void(const QString&)> handler) override { laterStart = std::move(handler); }
    QString programFolder() const override { return folder; }
    QString commandLine() const override { return arguments; }
    QString workingFolder() const override { return startedIn; }
    bool folderWritable(const QString& f) const override { return !readOnlyFolders.contains(f); }
    QString readUserRegistryValue(const QString& key, const QString& name) const override;
    void endProcess() override { ++processEnds; }
    QString userDataFolder() const override { return dataFolder; }
    QString userConfigFolder() const override { return configFolder; }
    bool runTool(const QString& name, const QStringList& arguments) override;

    // Runs `event` during the yield numbered `yieldNumber` (1 = the next yield from now).
    void atYield(int yieldNumber, std::function<void()> event);

    // Scripted answers, taken in order; when a script runs out: Cancel / an empty path.
    std::deque<MessageAnswer> messageAnswers;
    std::deque<QString> openAnswers;
    std::deque<QString> saveAnswers;
    std::map<std::pair<QString, QString>, QString> registry;  // (key, name) -> value

    // What was asked.
    std::vector<RecordedMessage> messages;
    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;
    std::vector<bool> hourglassChanges;
    QImage clipboard;
    QRect pinned;
    int beeps = 0;
    int yields = 0;
    int pointerFrees = 0;
    int processEnds = 0;
    std::vector<std::pair<QString, QStringList>> toolRuns;  // only those of installed tools
    std::vector<QString> passedOn;                          // texts handed to a running instance
    std::function<void(const QString&)> laterStart;         // takes what a later start hands over

    // Machine facts.
    QSize screen{1024, 768};
    QSize available{1024, 768};
    int tpp = 15;
    bool otherInstance = false;
    QString folder = QStringLiteral("/opt/reel-vortex");
    QString arguments;
    QString startedIn = QStringLiteral("/home/user");
    std::set<QString> readOnlyFolders;
    // Empty by default, so that nothing can be written to the real home folder by mistake.
    QString dataFolder;
    QString configFolder;
    std::set<QString> installedTools;

private:
    std::map<int, std::vector<std::function<void()>>> yieldEvents_;
};

}  // namespace rv::test
