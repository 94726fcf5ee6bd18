/*
 * Supplies the about panel's wording and layout values by position, so their order must stay.
 */
#include "court/court_about_texts.h"

#include "info/about_texts.h"
#include "resources/maker_texts.h"

namespace court {

info::AboutTexts aboutTexts()
{
    // The first two strings are one sentence, split mid-word.
    return {QStringLiteral("说明：本产品仅供参考，具体以立"),
            QStringLiteral("案庭审查为准。"),
            2292,
            QString::fromUtf8(maker::kThanks),
            QPoint(120, 3000),
            10.5};
}

}  // namespace court
