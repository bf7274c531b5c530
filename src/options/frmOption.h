// The options dialog: skin, display mode, button animation, background level, the duplicate
// setting of the search, and the button that registers the program as the opener of .swf files.
// Each showing is a new dialog, loaded from the settings; OK and Cancel unload it.
#pragma once

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace rv {

class MovieControl;
class OptionTarget;
class Platform;
struct Module1;

class frmOption : public QDialog {
    Q_OBJECT
public:
    frmOption(Module1& m, Platform& platform, std::unique_ptr<OptionTarget> target, QWidget* parent = nullptr);
    ~frmOption() override;

    // OK (Command1, Enter): applies the choices, then unloads the dialog.
    void accept() override;
    // Cancel (Command2, Esc, the close box): unloads the dialog; nothing is applied.
    void reject() override;

private:
    void buildControls();
    void load();
    void registerFileAssociation();
    void showSwatchLevel(int level);
    void unload();

    Module1& m_;
    Platform& platform_;
    std::unique_ptr<OptionTarget> target_;
    QString loadedSkinName_;
    // Set while a handler waits in a yield; OK, Cancel and the button then do nothing, so the
    // dialog cannot be unloaded under a handler that is still running.
    bool busy_ = false;

    QListWidget* File1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;
    MovieControl* swfColor = nullptr;
    QScrollBar* scrColor = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
};

}  // namespace rv
