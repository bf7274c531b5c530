// One running instance per user session, and the way a later start hands its movie to it: a lock
// file and a local socket in the user's runtime folder, which only the user can reach.
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace rv {

class InstanceChannel : public QObject {
    Q_OBJECT
public:
    // `folder` holds the lock and the socket; empty when the system has no runtime folder.
    explicit InstanceChannel(QString folder);
    ~InstanceChannel() override;

    // True when another instance holds the lock. Otherwise this one takes it (over from a crashed
    // instance too) and listens for later starts; asking again then answers false.
    bool anotherRunning();

    // Hands `text` to the instance that listens, waiting a moment for one that is still starting.
    // False when none could be reached.
    bool send(const QString& text);

    // Every text received from now on goes to `handler`; those that came earlier go to it at once.
    void onReceived(std::function<void(const QString&)> handler);

    // A text is cut off past this many bytes; a path is far shorter.
    static constexpr int MaxTextBytes = 64 * 1024;

private:
    void listen();
    void accept();
    void read(QLocalSocket* socket);
    void deliver(const QString& text);

    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
    std::function<void(const QString&)> handler_;
    QStringList pending_;
};

}  // namespace rv
