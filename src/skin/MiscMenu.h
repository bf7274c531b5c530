// The misc menu that bar button 7 pops up, with its bookmark submenus.
#pragma once

#include <QMenu>
#include <array>

#include "app/Module1.h"

namespace rv {

class MiscMenu : public QMenu {
    Q_OBJECT
public:
    explicit MiscMenu(QWidget* parent = nullptr);

    QAction* mnuCapture = nullptr;
    QAction* mnuFull = nullptr;
    QMenu* mnuBook = nullptr;
    QMenu* mnuBookPlay = nullptr;
    std::array<QAction*, BookmarkCount> mnuPCount{};
    QMenu* mnuBRec = nullptr;
    std::array<QAction*, BookmarkCount> mnuRCount{};
    QAction* mnuClearCount = nullptr;
    QAction* mnuLine3 = nullptr;
    QAction* mnuOption = nullptr;
    QAction* mnuVersion = nullptr;

signals:
    // A jump or record entry was chosen, with the slot it stands for.
    void bookmarkJumpChosen(int slot);
    void bookmarkRecordChosen(int slot);
};

}  // namespace rv
