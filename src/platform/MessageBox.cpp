#include "platform/MessageBox.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace rv {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::None: return QMessageBox::NoIcon;
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Question: return QMessageBox::Question;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons boxButtons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::Ok: return QMessageBox::Ok;
        case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// Title bars commonly show the title in bold.
int titleWidth(const QString& title, QFont font) {
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title);
}

}  // namespace

std::unique_ptr<QMessageBox> makeMessageBox(const QString& text, const QString& title, MessageButtons buttons,
                                            MessageIcon icon, QWidget* parent) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(title);
    box->setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box->setIcon(boxIcon(icon));
    box->setStandardButtons(boxButtons(buttons));
    // The box sizes itself from its layout alone; a row holding nothing but this width widens it.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        const int width = titleWidth(title, box->font()) + TitleBarExtraPixels;
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    return box;
}

}  // namespace rv
