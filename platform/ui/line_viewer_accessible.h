#pragma once
// The many-line view as screen readers see it: a read-only multi-line text
// whose characters, lines, selection and caret they can read and move, as
// they can in an edit field. Nothing is worked out before a reader asks.

namespace pellix::ui {

// Makes the toolkit describe every LineViewer so; once is enough.
void InstallLineViewerAccessibility();

} // namespace pellix::ui
