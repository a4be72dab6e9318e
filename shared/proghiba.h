#pragma once
// The notice box "Programinfó!!!": three bold text lines and "&rendben".
// While the box exists it shows the model's three-line messages
// (ShowThreeLineMessage); plain messages still go to the information box.

#include "platform/text/messages.h"
#include "platform/ui/form.h"

#include <memory>

class QLabel;
class QPushButton;

class TProgHibaForm : public pellix::ui::Form {
  Q_OBJECT
public:
  explicit TProgHibaForm(QWidget* parent = nullptr);
  ~TProgHibaForm() override;

  // Sets the three lines and shows the box modally; returns when it closes.
  void ShowThreeLineMessage(const QString& line1, const QString& line2, const QString& line3);

private:
  void OKButtonClick();

  QLabel* Sor1 = nullptr;
  QLabel* Sor2 = nullptr;
  QLabel* Sor3 = nullptr;
  QPushButton* OKButton = nullptr;
  std::unique_ptr<pellix::MessageSink> sink_;
  pellix::MessageSink* previousSink_ = nullptr;
};
