// The cache search window: status line, filter box, result list and save button. A thin shell:
// it hands its events to SearchCommands and shows what they report.
#pragma once

#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QTreeView;

namespace rv {

class Platform;
class SearchCommands;
struct MainWindowLink;
struct Module1;
struct SearchState;

class frmSearch final : public QWidget {
    Q_OBJECT
public:
    frmSearch(Module1& m, Platform& platform, SearchState& state, const MainWindowLink& mainWindow,
              QWidget* parent = nullptr);
    ~frmSearch() override;

    // The load step: scans the cache into the list. Runs once, before the window is first shown.
    void load();
    // Deletes the selected row's file after asking.
    void subDelete();

    SearchCommands& commands() { return *commands_; }

    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QTreeView* ListView1 = nullptr;
    QPushButton* Command1 = nullptr;
    QTimer* Timer1 = nullptr;
    QMenu* mnuSearch = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuLine1 = nullptr;
    QAction* mnuDelete = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    void connectControls();
    void LayoutSearchWindow();
    void setEntryCommands(bool enabled);
    void onFilterTimer();
    // Runs a command that asks the user; the filter waits until it is over so the list stays put.
    void withFilterHeld(void (SearchCommands::*command)());

    Platform& platform_;
    SearchCommands* commands_ = nullptr;
};

}  // namespace rv
