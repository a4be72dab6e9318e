#pragma once
// The client program's main window.

#include <QMainWindow>

namespace client {

class TMainForm : public QMainWindow {
  Q_OBJECT
public:
  explicit TMainForm(QWidget* parent = nullptr);
};

} // namespace client
