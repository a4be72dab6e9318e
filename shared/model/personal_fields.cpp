#include "shared/model/personal_fields.h"

#include "platform/text/errors.h"
#include "platform/text/text_reader.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace pellix {

int ClampAge(long long age) { return static_cast<int>(std::clamp<long long>(age, kMinAge, kMaxAge)); }

int AgeOnLeavingField(std::string_view text) {
  const long long value = ParseInt(text);
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
    throw ConversionError();
  return ClampAge(value);
}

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
