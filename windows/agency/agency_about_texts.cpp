/*
 * Supplies the agency window's wording and placement numbers for the shared about panel, in
 * AboutTexts' member order.
 */
#include "agency/agency_about_texts.h"

#include "info/about_texts.h"

namespace agency {

info::AboutTexts aboutTexts()
{
    return {QStringLiteral("说明：本产品仅供参考，具体以各"),
            QStringLiteral("律师事务所协商确定为准。"),
            2295,
            QStringLiteral("以专业为你服务，以智慧给你帮助！！！"),
            QPoint(480, 3000),
            12};
}

}  // namespace agency
