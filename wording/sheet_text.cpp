/*
 * Supplies fixed closing sentences, each naming its document and calling the figures a reference
 * calculation.
 */
#include "wording/sheet_text.h"

namespace wording {

QString measuresClosingLine()
{
    return QStringLiteral("以上是依照《诉讼费用交纳办法》所作的参考计算，具体以立案庭审查为准。");
}

QString lawyerStandardClosingLine()
{
    return QStringLiteral("以上是依照《律师服务收费临时标准》所作的参考计算，具体以各律师事务所协商确定为准。");
}

}  // namespace wording
