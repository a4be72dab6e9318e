#pragma once
// The toolkit's own texts (the buttons of question boxes, file dialogs, input
// boxes) in Hungarian, from Qt's translation of itself.

namespace pellix::ui {

// Installs Qt's Hungarian translation into the running application. False,
// and the toolkit keeps its English texts, where the translation is not
// installed.
bool LoadToolkitTranslation();

} // namespace pellix::ui
