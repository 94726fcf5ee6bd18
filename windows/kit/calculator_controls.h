#pragma once

#include <Qt>

class QFont;
class QLabel;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

namespace kit {

// The font of the calculators' labels and boxes: "宋体" 14.25 pt.
QFont fieldFont();

// A calculator label in the field font, sized to its text.
QLabel *makeFieldLabel(const QString &text, const char *objectName, QWidget *parent);

// An amount or fee box in the field font, named for screen readers. It keeps
// a pasted text whole, however long: the amount rule reads any of it.
QLineEdit *makeFieldBox(const char *objectName, const QString &accessibleName, Qt::Alignment alignment,
                        QWidget *parent);

// A push button named for screen readers by its text; never a default or
// cancel button, so Enter and Esc do nothing special.
QPushButton *makePlainButton(const QString &text, const char *objectName, QWidget *parent);

}  // namespace kit
