#pragma once
// The examiner program's main window.

#include <QMainWindow>

class QLabel;
class QLineEdit;
class QWidget;

class TMainForm : public QMainWindow {
  Q_OBJECT
public:
  explicit TMainForm(QWidget* parent = nullptr);

private:
  QWidget* Panel3 = nullptr; // login panel
  QLabel* Label6 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QWidget* Panel1 = nullptr; // tool bar
  QWidget* Panel2 = nullptr; // work area
};
