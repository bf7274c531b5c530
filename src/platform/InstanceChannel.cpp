#include "platform/InstanceChannel.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace rv {

namespace {

// How long a later start waits for the running instance: it may have taken the lock a moment
// before it listens.
constexpr int ConnectTries = 30;
constexpr int ConnectPauseMs = 100;
constexpr int WriteWaitMs = 2000;

}  // namespace

InstanceChannel::InstanceChannel(QString folder) : folder_(std::move(folder)) {}

InstanceChannel::~InstanceChannel() = default;

bool InstanceChannel::anotherRunning() {
    if (lock_ || folder_.isEmpty()) return false;
    QDir().mkpath(folder_);
    auto lock = std::make_unique<QLockFile>(folder_ + QStringLiteral("/reel-vortex.lock"));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return lock->error() == QLockFile::LockFailedError;
    lock_ = std::move(lock);
    listen();
    return false;
}

void InstanceChannel::listen() {
    const QString path = folder_ + QStringLiteral("/reel-vortex.socket");
    QLocalServer::removeServer(path);  // left by a crashed instance; the lock says none listens
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, &InstanceChannel::accept);
    if (!server_->listen(path)) server_.reset();  // later starts then only end, as without a channel
}

void InstanceChannel::accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        read(socket);
    }
}

// A text ends at a zero byte, which no path holds; what a sender leaves unfinished is dropped
// with the connection.
void InstanceChannel::read(QLocalSocket* socket) {
    QByteArray buffer = socket->property("received").toByteArray() + socket->readAll();
    qsizetype end;
    while ((end = buffer.indexOf('\0')) >= 0) {
        deliver(QString::fromUtf8(buffer.left(end)));
        buffer.remove(0, end + 1);
    }
    if (buffer.size() > MaxTextBytes) {
        socket->abort();
        return;
    }
    socket->setProperty("received", buffer);
}

void InstanceChannel::deliver(const QString& text) {
    if (handler_)
        handler_(text);
    else
        pending_.append(text);
}

void InstanceChannel::onReceived(std::function<void(const QString&)> handler) {
    handler_ = std::move(handler);
    const QStringList earlier = std::exchange(pending_, {});
    for (const QString& text : earlier) deliver(text);
}

bool InstanceChannel::send(const QString& text) {
    if (folder_.isEmpty()) return false;
    QLocalSocket socket;
    for (int i = 0; i < ConnectTries; ++i) {
        socket.connectToServer(folder_ + QStringLiteral("/reel-vortex.socket"));
        if (socket.waitForConnected(ConnectPauseMs)) break;
        QThread::msleep(ConnectPauseMs);
    }
    if (socket.state() != QLocalSocket::ConnectedState) return false;
    socket.write(text.toUtf8() + '\0');
    const bool written = socket.waitForBytesWritten(WriteWaitMs);
    socket.disconnectFromServer();
    return written;
}

}  // namespace rv
