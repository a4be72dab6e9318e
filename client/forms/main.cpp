#include "client/forms/main.h"

namespace client {

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("MainForm"));
  setWindowTitle(QStringLiteral("Quorlith Pellix for Win, nem számoló kliensprogram"));
  // Normal bounds: left 1, top 1, 416 x 82; the window opens maximised.
  setGeometry(1, 1, 416, 82);
}

} // namespace client
