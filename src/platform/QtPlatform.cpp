#include "platform/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

#include "platform/RegistryStore.h"

namespace rv {

QtPlatform::QtPlatform() = default;
QtPlatform::~QtPlatform() { setHourglass(false); }

void QtPlatform::yield() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtPlatform::beep() { QApplication::beep(); }

MessageAnswer QtPlatform::messageBox(const QString& text, const QString& title, MessageButtons buttons,
                                     MessageIcon icon) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));  // CR LF breaks a line
    switch (icon) {
        case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
        case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
        case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
        case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    switch (buttons) {
        case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
        case MessageButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        case MessageButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    }
    switch (box.exec()) {
        case QMessageBox::Yes: return MessageAnswer::Yes;
        case QMessageBox::No: return MessageAnswer::No;
        case QMessageBox::Cancel: return MessageAnswer::Cancel;
        default: return MessageAnswer::Ok;
    }
}

QString QtPlatform::openFileName(const FileDialogRequest& request) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), request.title, request.initialName,
                                        request.filter);
}

QString QtPlatform::saveFileName(const FileDialogRequest& request) {
    // The dialog asks before a file already there is replaced; the path comes back exactly as
    // chosen, with no extension added.
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), request.title, request.initialName,
                                        request.filter);
}

void QtPlatform::setClipboardImage(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }

void QtPlatform::setHourglass(bool busy) {
    if (busy == hourglass_) return;
    hourglass_ = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

// X11 and Wayland give an application no way to confine the pointer to a rectangle; the
// pressed widget grabs the mouse instead, so the release always comes back to it.
void QtPlatform::pinPointer(const QRect&) {}

void QtPlatform::freePointer() {
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
}

QSize QtPlatform::screenSize() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

QSize QtPlatform::availableScreenSize() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableSize() : QSize(1024, 768);
}

int QtPlatform::twipsPerPixel() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    const int tpp = dpi > 0 ? static_cast<int>(1440.0 / dpi + 0.5) : 15;
    return tpp > 0 ? tpp : 15;
}

// One lock file in the user's runtime folder (private to the user), held for the whole run.
// A lock left by a crashed instance is stale and taken over.
bool QtPlatform::anotherInstanceRunning() {
    if (instanceLock_) return false;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) return false;
    QDir().mkpath(folder);
    auto lock = std::make_unique<QLockFile>(folder + QStringLiteral("/reel-vortex.lock"));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return lock->error() == QLockFile::LockFailedError;
    instanceLock_ = std::move(lock);
    return false;
}

QString QtPlatform::programFolder() const { return QCoreApplication::applicationDirPath(); }

QString QtPlatform::commandLine() const {
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty()) args.removeFirst();
    return args.join(QLatin1Char(' '));
}

QString QtPlatform::readUserRegistryValue(const QString& key, const QString& name) const {
    return RegistryStore(RegistryStore::userStorePath()).value(key, name);
}

void QtPlatform::endProcess() {
    // Leaves the event loop without sending close events, so no other window runs its closing steps.
    QCoreApplication::exit(0);
}

QString QtPlatform::userDataFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString QtPlatform::userConfigFolder() const {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

bool QtPlatform::runTool(const QString& name, const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(name);
    if (program.isEmpty()) return false;
    QProcess process;
    process.start(program, arguments);
    // The tools we run are quick; one that hangs is left to itself rather than blocking the program.
    if (process.waitForStarted() && !process.waitForFinished(30000)) process.kill();
    return true;
}

}  // namespace rv
