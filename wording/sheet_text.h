#pragma once

#include <QString>

namespace wording {

// The line that closes every sheet, naming the document its figures follow:
// the national fee measures, or the provincial lawyer fee standard.
QString measuresClosingLine();
QString lawyerStandardClosingLine();

}  // namespace wording
