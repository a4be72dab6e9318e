#pragma once
// Shaped hints: from the call on, every hint (tool tip) of the program is
// shown in a rounded balloon with a coloured frame instead of the plain box.

namespace pellix::ui {

void InstallShapedHints();

} // namespace pellix::ui
