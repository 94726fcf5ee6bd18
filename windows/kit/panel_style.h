#pragma once

class QFrame;

namespace kit {

// The pink framed panel, without caption, 5415 x 3375 twips, that carries
// the document and the about texts.
void stylePanel(QFrame &panel);

}  // namespace kit
