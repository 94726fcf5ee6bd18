/*
 * Supplies the two windows' about texts with their positions and closing size; the values are
 * matched to AboutTexts by member order, so reordering its members means reordering both lists.
 */
#include "info/about_texts.h"

#include "resources/maker_texts.h"

namespace info {

AboutTexts courtAboutTexts()
{
    return {QStringLiteral("说明：本产品仅供参考，具体以立"),
            QStringLiteral("案庭审查为准。"),
            2292,
            QString::fromUtf8(maker::kThanks),
            QPoint(120, 3000),
            10.5};
}

AboutTexts agencyAboutTexts()
{
    return {QStringLiteral("说明：本产品仅供参考，具体以各"),
            QStringLiteral("律师事务所协商确定为准。"),
            2295,
            QStringLiteral("以专业为你服务，以智慧给你帮助！！！"),
            QPoint(480, 3000),
            12};
}

}  // namespace info
