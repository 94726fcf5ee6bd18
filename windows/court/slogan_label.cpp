/*
 * Builds a styled, self-sized label that its parent owns and its caller positions.
 */
#include "court/slogan_label.h"

#include <QLabel>

namespace court {

QLabel *makeSloganLabel(const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(QStringLiteral("以智慧给您帮助，以专业为您服务。"), parent);
    label->setObjectName(objectName);
    label->setFont(QFont(QStringLiteral("华文行楷"), 15));
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 0));
    palette.setColor(QPalette::WindowText, QColor(192, 0, 0));
    label->setPalette(palette);
    // Runs after the font is set, since the size is taken from the text in that font.
    label->adjustSize();
    return label;
}

}  // namespace court
