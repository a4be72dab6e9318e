/*
 * Turns window into a tooltip-coloured panel and adds a read-only, frameless, unfocusable text as
 * its child, returned for the caller to place in a layout.
 */
#include "workstation/forms/warning_memo.h"

#include <QPlainTextEdit>

QPlainTextEdit* AddWarningMemo(QWidget& window, const QString& text) {
  window.setAutoFillBackground(true);
  QPalette tip = window.palette();
  tip.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
  tip.setColor(QPalette::WindowText, tip.color(QPalette::ToolTipText));
  tip.setColor(QPalette::Base, tip.color(QPalette::ToolTipBase));
  tip.setColor(QPalette::Text, tip.color(QPalette::ToolTipText));
  window.setPalette(tip);

  auto* memo = new QPlainTextEdit(&window);
  memo->setObjectName(QStringLiteral("Memo1"));
  memo->setReadOnly(true);
  memo->setFrameShape(QFrame::NoFrame);
  memo->setFocusPolicy(Qt::NoFocus);
  memo->setPlainText(text);
  return memo;
}
