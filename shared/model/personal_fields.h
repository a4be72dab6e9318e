#pragma once
// The personal data both programs' personal-data dialogs take the same way:
// the age limits of the age field and the label that tells the chosen
// schooling's position.

#include <string>
#include <string_view>

namespace pellix {

inline constexpr int kMinAge = 12;
inline constexpr int kMaxAge = 99;

// The age limits: a whole number of the field's text limited to 12..99.
// Throws ConversionError when the text is no whole number.
int AgeOnLeavingField(std::string_view text);
// The age the dialog stores on closing: as above, and 12 (the field's minimum)
// for a text that is no whole number.
int AgeForClosing(std::string_view text);
int ClampAge(long long age);

// Label1 of the dialog: "elvégzett osztály: " + (schoolingIndex + 1).
std::string SchoolingCaption(int schoolingIndex);

} // namespace pellix
