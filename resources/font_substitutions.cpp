/*
 * Registers substitute families in Qt's application-wide font table, so text that asks for either
 * Chinese name still gets a CJK face where that font is missing. Earlier entries are preferred.
 */
#include "font_substitutions.h"

#include <QFont>
#include <QStringList>

namespace resources {

void installFontSubstitutions()
{
    QFont::insertSubstitutions(QStringLiteral("宋体"),
                               {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN"),
                                QStringLiteral("Noto Sans CJK SC")});
    QFont::insertSubstitutions(QStringLiteral("华文行楷"),
                               {QStringLiteral("AR PL UKai CN"), QStringLiteral("Noto Serif CJK SC")});
}

}  // namespace resources
