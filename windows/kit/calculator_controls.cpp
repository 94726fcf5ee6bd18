/*
 * Makes the calculators' labels, boxes and buttons with a shared look and the object names given.
 * Each widget belongs to the parent passed in, and the caller does the positioning.
 */
#include "kit/calculator_controls.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace kit {

QFont fieldFont()
{
    QFont font(QStringLiteral("宋体"));
    font.setPointSizeF(14.25);
    return font;
}

QLabel *makeFieldLabel(const QString &text, const char *objectName, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(objectName));
    label->setFont(fieldFont());
    // Follows setFont, because the size depends on it.
    label->adjustSize();
    return label;
}

QLineEdit *makeFieldBox(const char *objectName, const QString &accessibleName, Qt::Alignment alignment,
                        QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(objectName));
    box->setFont(fieldFont());
    box->setAlignment(alignment | Qt::AlignVCenter);
    box->setAccessibleName(accessibleName);
    // QLineEdit otherwise cuts text at 32767 characters.
    box->setMaxLength(std::numeric_limits<int>::max());
    return box;
}

QPushButton *makePlainButton(const QString &text, const char *objectName, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setAccessibleName(text);
    // In a dialog, buttons are auto-default from the start and would answer Enter.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace kit
