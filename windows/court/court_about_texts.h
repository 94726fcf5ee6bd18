#pragma once

namespace info {
struct AboutTexts;
}

namespace court {

// The court fee window's about panel: the court's review decides; thanks to colleagues.
info::AboutTexts aboutTexts();

}  // namespace court
