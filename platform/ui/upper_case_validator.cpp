/*
 * Upper-cases every edit in place through the shared text routine and always returns Acceptable.
 */
#include "platform/ui/upper_case_validator.h"

#include "platform/text/utf8.h"

namespace pellix::ui {

QString UpperCase(const QString& text) { return QString::fromStdString(ToUpperText(text.toStdString())); }

QValidator::State UpperCaseValidator::validate(QString& input, int&) const {
  input = UpperCase(input);
  return Acceptable;
}

} // namespace pellix::ui
