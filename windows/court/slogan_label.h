#pragma once

class QLabel;
class QString;
class QWidget;

namespace court {

// The slogan over the document and about panels of the court fee window
// (`Label24`, `Label10`): yellow, dark red "华文行楷" 15 pt, sized to its
// text. The window moves it into place.
QLabel *makeSloganLabel(const QString &objectName, QWidget *parent);

}  // namespace court
