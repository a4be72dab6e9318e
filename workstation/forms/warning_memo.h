#pragma once
// The look of the personal-data dialog's two warnings: the tooltip colours on
// the window and a read-only, frameless text of fixed lines.

class QPlainTextEdit;
class QString;
class QWidget;

// Gives window the tooltip colours and puts the text into a new memo Memo1.
QPlainTextEdit* AddWarningMemo(QWidget& window, const QString& text);
