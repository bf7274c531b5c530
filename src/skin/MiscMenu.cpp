#include "skin/MiscMenu.h"

#include "playback/Bookmarks.h"

namespace rv {

namespace {

QAction* namedAction(QMenu* menu, const QString& caption, const QString& name) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

QMenu* namedMenu(QMenu* parent, const QString& caption, const QString& name) {
    QMenu* menu = parent->addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

}  // namespace

MiscMenu::MiscMenu(QWidget* parent) : QMenu(QStringLiteral("その他 (&M)"), parent) {
    setObjectName(QStringLiteral("mnuMisc"));
    mnuCapture = namedAction(this, QStringLiteral("キャプチャー (&C)"), QStringLiteral("mnuCapture"));
    mnuFull = namedAction(this, QStringLiteral("フルスクリーン (&F)"), QStringLiteral("mnuFull"));
    mnuBook = namedMenu(this, QStringLiteral("ブックマーク (&B)"), QStringLiteral("mnuBook"));
    mnuBookPlay = namedMenu(mnuBook, QStringLiteral("再生 (&P)"), QStringLiteral("mnuBookPlay"));
    mnuBRec = namedMenu(mnuBook, QStringLiteral("記録 (&R)"), QStringLiteral("mnuBRec"));
    for (int slot = 0; slot < BookmarkCount; ++slot) {
        mnuPCount[slot] = namedAction(mnuBookPlay, bookmarkCaption(slot), QStringLiteral("mnuPCount"));
        mnuRCount[slot] = namedAction(mnuBRec, bookmarkCaption(slot), QStringLiteral("mnuRCount"));
        connect(mnuPCount[slot], &QAction::triggered, this, [this, slot] { emit bookmarkJumpChosen(slot); });
        connect(mnuRCount[slot], &QAction::triggered, this, [this, slot] { emit bookmarkRecordChosen(slot); });
    }
    mnuClearCount = namedAction(mnuBook, QStringLiteral("クリア"), QStringLiteral("mnuClearCount"));
    mnuLine3 = addSeparator();
    mnuLine3->setObjectName(QStringLiteral("mnuLine3"));
    mnuOption = namedAction(this, QStringLiteral("設定 (&E)"), QStringLiteral("mnuOption"));
    mnuVersion = namedAction(this, QStringLiteral("バージョン情報"), QStringLiteral("mnuVersion"));
}

}  // namespace rv
