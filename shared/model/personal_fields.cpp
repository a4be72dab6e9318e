/*
 * Parses age text with ParseInt32 and clamps the result to 12..99. For example, "150" gives 99,
 * and "5" gives 12. For "abc", closing gives 12 while leaving the field throws.
 */
#include "shared/model/personal_fields.h"

#include "platform/text/errors.h"
#include "platform/text/text_reader.h"

#include <algorithm>

namespace pellix {

int ClampAge(long long age) { return static_cast<int>(std::clamp<long long>(age, kMinAge, kMaxAge)); }

int AgeOnLeavingField(std::string_view text) { return ClampAge(ParseInt32(text)); }

int AgeForClosing(std::string_view text) {
  try {
    return AgeOnLeavingField(text);
  } catch (const ConversionError&) {
    return kMinAge;
  }
}

std::string SchoolingCaption(int schoolingIndex) {
  return "elvégzett osztály: " + std::to_string(schoolingIndex + 1);
}

} // namespace pellix
