#include "options/frmOption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "app/Module1.h"
#include "app/Twips.h"
#include "app/WidgetTwips.h"
#include "options/DesktopEntry.h"
#include "options/FileAssociation.h"
#include "options/OptionSteps.h"
#include "options/OptionTarget.h"
#include "options/SkinList.h"
#include "platform/Platform.h"
#include "playback/MovieControl.h"
#include "skin/SkinDefinition.h"

namespace rv {
namespace {

constexpr int WidthTwips = 4470;
constexpr int HeightTwips = 5250;

const QStringList DisplayModeEntries = {QStringLiteral("すべて表示"), QStringLiteral("ﾑｰﾋﾞｰのみ表示"),
                                        QStringLiteral("ｽｸﾘｰﾝにあわせて表示")};
const QStringList AnimationEntries = {QStringLiteral("いつも"), QStringLiteral("ﾑｰﾋﾞｰが停止しているときのみ"),
                                      QStringLiteral("いつもしない")};

// Names the control and places it at `at`, in twips.
template <typename Widget>
Widget* placed(Widget* widget, const char* name, const QRect& at, int tpp) {
    widget->setObjectName(QString::fromLatin1(name));
    setGeometryTwips(*widget, at, tpp);
    return widget;
}

// One pixel high, for the two rules that together look etched.
QWidget* ruleLine(QWidget* parent, const char* name, int left, int right, int top, Qt::GlobalColor color, int tpp) {
    auto* line = placed(new QWidget(parent), name, {left, top, right - left, 0}, tpp);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, color);
    line->setPalette(pal);
    return line;
}

}  // namespace

frmOption::frmOption(Module1& m, Platform& platform, std::unique_ptr<OptionTarget> target, QWidget* parent)
    : QDialog(parent), m_(m), platform_(platform), target_(std::move(target)) {
    setObjectName(QStringLiteral("frmOption"));
    setWindowTitle(QStringLiteral("設定"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(m_.AppFolder + ProgramIconFileName));
    const int tpp = platform_.twipsPerPixel();
    setFixedSize(twipsToPixels(WidthTwips, tpp), twipsToPixels(HeightTwips, tpp));
    buildControls();
    load();
}

frmOption::~frmOption() = default;

void frmOption::buildControls() {
    const int tpp = platform_.twipsPerPixel();
    placed(new QLabel(QStringLiteral("スキン選択"), this), "Label1", {210, 240, 3255, 255}, tpp);
    Combo1 = placed(new QComboBox(this), "Combo1", {1320, 480, 3015, 300}, tpp);
    placed(new QLabel(QStringLiteral("ムービーの表示方法"), this), "Label2", {210, 960, 3255, 255}, tpp);
    Combo2 = placed(new QComboBox(this), "Combo2", {1320, 1320, 3015, 300}, tpp);
    Combo2->addItems(DisplayModeEntries);
    placed(new QLabel(QStringLiteral("コントロールボタンのアニメーション"), this), "Label4", {240, 1800, 3255, 255},
           tpp);
    Combo3 = placed(new QComboBox(this), "Combo3", {1320, 2160, 3015, 300}, tpp);
    Combo3->addItems(AnimationEntries);
    placed(new QLabel(QStringLiteral("スクリーンの背景色"), this), "Label3", {210, 2640, 3255, 255}, tpp);
    swfColor = placed(new MovieControl(this), "swfColor", {3840, 2640, 495, 255}, tpp);

    scrColor = placed(new QScrollBar(Qt::Horizontal, this), "scrColor", {1320, 3000, 3015, 255}, tpp);
    scrColor->setRange(MinBackgroundLevel, MaxBackgroundLevel);
    scrColor->setSingleStep(1);
    scrColor->setPageStep(1);
    scrColor->setTracking(false);  // the swatch follows committed values, not the dragged thumb
    connect(scrColor, &QScrollBar::valueChanged, this, &frmOption::showSwatchLevel);

    File1 = placed(new QListWidget(this), "File1", {600, 3120, 495, 270}, tpp);
    File1->setVisible(false);
    Check1 = placed(new QCheckBox(QStringLiteral("検索リストに 同じ名前のファイルを追加しない"), this), "Check1",
                    {210, 3480, 4095, 255}, tpp);
    Command3 = placed(new QPushButton(QStringLiteral("FLASH ﾌｧｲﾙを REEL VORTEX で開く"), this), "Command3",
                      {195, 3960, 4080, 375}, tpp);
    ruleLine(this, "Line1(0)", 120, 4320, 4560, Qt::black, tpp);
    ruleLine(this, "Line1(1)", 120, 4320, 4575, Qt::white, tpp);
    Command2 = placed(new QPushButton(QStringLiteral("キャンセル"), this), "Command2", {1800, 4800, 1215, 375}, tpp);
    Command1 = placed(new QPushButton(QStringLiteral("&OK"), this), "Command1", {3120, 4800, 1215, 375}, tpp);
    Command1->setDefault(true);

    connect(Command1, &QPushButton::clicked, this, &frmOption::accept);
    connect(Command2, &QPushButton::clicked, this, &frmOption::reject);
    connect(Command3, &QPushButton::clicked, this, &frmOption::registerFileAssociation);
}

void frmOption::load() {
    Combo1->clear();
    const QStringList skins = listSkinDefinitions(SkinsFolder(m_));
    File1->clear();
    File1->addItems(skins);
    Combo1->addItems(skins);

    const OptionDialogState state = loadedOptionState(m_.Settings, skins);
    Combo1->setCurrentIndex(state.skinIndex);
    loadedSkinName_ = m_.Settings.SkinName;
    Combo2->setCurrentIndex(state.displayIndex);
    Combo3->setCurrentIndex(state.animationIndex);
    scrColor->setValue(state.colorLevel);
    showSwatchLevel(state.colorLevel);
    Check1->setChecked(state.skipDuplicateNames);
}

void frmOption::showSwatchLevel(int level) { swfColor->setBackgroundColor(backgroundColorFor(level)); }

void frmOption::accept() {
    if (busy_) return;
    busy_ = true;
    applyOptions(
        m_, platform_, *target_,
        [this] {
            OptionChoices choices;
            if (Combo1->currentIndex() >= 0) choices.skinName = Combo1->currentText();
            choices.displayIndex = Combo2->currentIndex();
            choices.animationIndex = Combo3->currentIndex();
            choices.colorLevel = scrColor->value();
            choices.skipDuplicateNames = Check1->isChecked();
            return choices;
        },
        loadedSkinName_);
    busy_ = false;
    QDialog::accept();
    unload();
}

void frmOption::reject() {
    if (busy_) return;
    QDialog::reject();
    unload();
}

void frmOption::registerFileAssociation() {
    if (busy_) return;
    busy_ = true;
    RegisterFileAssociation(m_, platform_);
    busy_ = false;
}

void frmOption::unload() { deleteLater(); }

}  // namespace rv
