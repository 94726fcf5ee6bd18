#pragma once

namespace info {
struct AboutTexts;
}

namespace agency {

// The agency fee window's about panel: the law firm's agreement decides; a motto.
info::AboutTexts aboutTexts();

}  // namespace agency
