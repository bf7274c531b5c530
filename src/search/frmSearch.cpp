#include "search/frmSearch.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include "app/WidgetTwips.h"
#include "platform/Platform.h"
#include "search/SearchCommands.h"
#include "search/SearchLayout.h"

namespace rv {
namespace {

constexpr int FilterDelayMs = 350;
constexpr int SizeColumnTwips = 1500;

}  // namespace

frmSearch::frmSearch(Module1& m, Platform& platform, SearchState& state, const MainWindowLink& mainWindow,
                     QWidget* parent)
    : QWidget(parent, Qt::Window), platform_(platform) {
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(QStringLiteral("検索"));
    setAttribute(Qt::WA_DeleteOnClose);
    commands_ = new SearchCommands(m, platform, state, mainWindow, this);
    createControls();
    connectControls();
}

frmSearch::~frmSearch() = default;

void frmSearch::createControls() {
    const int tpp = platform_.twipsPerPixel();
    resize(twipsToPixels(5430, tpp), twipsToPixels(4590, tpp));

    Label1 = new QLabel(QStringLiteral("個のファイルが検索されました"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    setGeometryTwips(*Label1, {120, 240, 5175, 255}, tpp);

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    setGeometryTwips(*Text1, {225, 600, 5055, 270}, tpp);

    ListView1 = new QTreeView(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setItemsExpandable(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setModel(&commands_->model());
    ListView1->setSelectionModel(&commands_->selection());
    ListView1->header()->setStretchLastSection(false);
    ListView1->header()->setSectionsClickable(true);
    ListView1->header()->setSectionsMovable(false);
    ListView1->header()->resizeSection(1, twipsToPixels(SizeColumnTwips, tpp));
    setGeometryTwips(*ListView1, {240, 1080, 5055, 2775}, tpp);

    Command1 = new QPushButton(QStringLiteral("保存"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);  // the look of the default button; keyPressEvent gives it Enter
    setGeometryTwips(*Command1, {4065, 4080, 1215, 375}, tpp);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(FilterDelayMs);
    Timer1->setSingleShot(true);

    mnuSearch = new QMenu(this);
    mnuSearch->setObjectName(QStringLiteral("mnuSearch"));
    mnuSave = mnuSearch->addAction(QStringLiteral("保存 (&S)"));
    mnuSave->setObjectName(QStringLiteral("mnuSave"));
    mnuLine1 = mnuSearch->addSeparator();
    mnuLine1->setObjectName(QStringLiteral("mnuLine1"));
    mnuDelete = mnuSearch->addAction(QStringLiteral("削除 (&D)"));
    mnuDelete->setObjectName(QStringLiteral("mnuDelete"));

    setEntryCommands(false);
}

void frmSearch::connectControls() {
    Text1->installEventFilter(this);
    ListView1->installEventFilter(this);
    ListView1->viewport()->installEventFilter(this);
    connect(Timer1, &QTimer::timeout, this, &frmSearch::onFilterTimer);
    connect(ListView1, &QTreeView::clicked, commands_, &SearchCommands::PlaySelection);
    connect(ListView1, &QTreeView::doubleClicked, this, [this] { withFilterHeld(&SearchCommands::SaveSelection); });
    connect(ListView1->header(), &QHeaderView::sectionClicked, commands_,
            [this](int section) { commands_->SortByColumn(section + 1); });
    connect(Command1, &QPushButton::clicked, this, [this] { withFilterHeld(&SearchCommands::SaveSelection); });
    connect(mnuSave, &QAction::triggered, this, [this] { withFilterHeld(&SearchCommands::SaveSelection); });
    connect(mnuDelete, &QAction::triggered, this, &frmSearch::subDelete);
    connect(commands_, &SearchCommands::statusChanged, Label1, &QLabel::setText);
    connect(commands_, &SearchCommands::entryCommandsChanged, this, &frmSearch::setEntryCommands);
}

void frmSearch::load() { commands_->ScanCache(); }

void frmSearch::subDelete() { withFilterHeld(&SearchCommands::subDelete); }

void frmSearch::withFilterHeld(void (SearchCommands::*command)()) {
    const bool filterPending = Timer1->isActive();
    Timer1->stop();
    (commands_->*command)();
    if (filterPending) Timer1->start();
}

void frmSearch::onFilterTimer() {
    Timer1->stop();
    commands_->ApplyFilter(Text1->text());
}

bool frmSearch::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == Text1 && type == QEvent::KeyPress) {
        Timer1->stop();
    } else if (watched == Text1 && type == QEvent::KeyRelease) {
        Timer1->start();  // a fresh wait from the last key
    } else if (watched == ListView1 && type == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) {
            if (key->key() == Qt::Key_Delete)
                subDelete();
            else
                commands_->PlaySelection();
        }
    } else if (watched == ListView1->viewport() && type == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) mnuSearch->popup(mouse->globalPosition().toPoint());
    }
    return QWidget::eventFilter(watched, event);
}

// The save button is the window's default button: Enter clicks it while it is enabled.
void frmSearch::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Command1->isEnabled()) {
        Command1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmSearch::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayoutSearchWindow();
}

void frmSearch::LayoutSearchWindow() {
    const int tpp = platform_.twipsPerPixel();
    const QSize frameExtra = frameGeometry().size() - size();
    if (const std::optional<QSize> snapped = snappedOuterSize(frameGeometry().size() * tpp))
        resize(twipsToPixels(snapped->width(), tpp) - frameExtra.width(),
               twipsToPixels(snapped->height(), tpp) - frameExtra.height());
    SearchLayoutInput in;
    in.scaleWidth = width() * tpp;
    in.scaleHeight = height() * tpp;
    in.listTop = ListView1->y() * tpp;
    in.textLeft = Text1->x() * tpp;
    in.buttonWidth = Command1->width() * tpp;
    in.buttonHeight = Command1->height() * tpp;
    in.column2Width = ListView1->header()->sectionSize(1) * tpp;
    const SearchLayout out = layoutSearchWindow(in);

    ListView1->resize(twipsToPixels(out.listWidth, tpp), twipsToPixels(out.listHeight, tpp));
    Text1->resize(twipsToPixels(out.listWidth, tpp), Text1->height());
    Command1->move(twipsToPixels(out.buttonLeft, tpp), twipsToPixels(out.buttonTop, tpp));
    ListView1->header()->resizeSection(0, twipsToPixels(out.column1Width, tpp));
}

void frmSearch::setEntryCommands(bool enabled) {
    Command1->setEnabled(enabled);
    mnuSave->setEnabled(enabled);
    mnuDelete->setEnabled(enabled);
}

}  // namespace rv
