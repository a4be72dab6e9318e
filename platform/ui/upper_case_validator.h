#pragma once
// Turns the letters typed or pasted into a text field to upper case, as they
// arrive (the field's character case "upper"). Text set by the program is
// not touched; the program passes upper case itself.

#include <QValidator>

namespace pellix::ui {

class UpperCaseValidator : public QValidator {
  Q_OBJECT
public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;
};

// The upper case of a text, letter by letter (the length stays the same).
QString UpperCase(const QString& text);

} // namespace pellix::ui
