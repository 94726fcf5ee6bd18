#pragma once

#include <QPoint>
#include <QString>

namespace info {

// What differs between the two windows' about panels; each window keeps its own.
struct AboutTexts {
    QString disclaimerFirst;      // `Label18`
    QString disclaimerSecond;     // `Label19`, which finishes the sentence
    int disclaimerSecondTop = 0;  // `Label19`'s top, twips
    QString closing;              // `Label20`
    QPoint closingPlace;          // `Label20`'s place, twips
    qreal closingPointSize = 9;   // `Label20`'s size; bold "宋体"
};

}  // namespace info
