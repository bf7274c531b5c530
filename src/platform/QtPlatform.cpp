#include "platform/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>

#include "platform/InstanceChannel.h"
#include "platform/MessageBox.h"
#include "platform/RegistryStore.h"

namespace rv {

// The runtime folder is private to the user ($XDG_RUNTIME_DIR, or a folder Qt makes with the
// same rights).
QtPlatform::QtPlatform()
    : instances_(std::make_unique<InstanceChannel>(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation))) {
}
QtPlatform::~QtPlatform() { setHourglass(false); }

void QtPlatform::yield() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtPlatform::beep() { QApplication::beep(); }

MessageAnswer QtPlatform::messageBox(const QString& text, const QString& title, MessageButtons buttons,
                                     MessageIcon icon) {
    const auto box = makeMessageBox(text, title, buttons, icon, QApplication::activeWindow());
    switch (box->exec()) {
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
    // The dialog asks before a file already there is replaced, after it added the default suffix,
    // so it asks about the file that will be written.
    QFileDialog dialog(QApplication::activeWindow(), request.title, request.initialName, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().constFirst();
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

bool QtPlatform::anotherInstanceRunning() { return instances_->anotherRunning(); }

bool QtPlatform::passToRunningInstance(const QString& text) { return instances_->send(text); }

void QtPlatform::onTextFromLaterStart(std::function<void(const QString&)> handler) {
    instances_->onReceived(std::move(handler));
}

QString QtPlatform::programFolder() const { return QCoreApplication::applicationDirPath(); }

QString QtPlatform::commandLine() const {
    QStringList args = QCoreApplication::arguments();
    if (!args.isEmpty()) args.removeFirst();
    return args.join(QLatin1Char(' '));
}

QString QtPlatform::workingFolder() const { return QDir::currentPath(); }

bool QtPlatform::folderWritable(const QString& folder) const {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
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
