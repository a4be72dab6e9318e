#pragma once
// The 300 item texts of the questionnaire, compiled into both programs from
// data/items.txt. Row N-1 holds item N as "N. sentence" (UTF-8): the number,
// a full stop, one blank and the sentence, which is what the answer window
// shows.

#include "core/examination.h"

#include <array>
#include <string_view>

namespace pellix {

const std::array<std::string_view, kItemCount>& ItemTexts();

// The text of item 1..300 (an item outside that range gives the empty text).
inline std::string_view ItemText(int item) {
  return item >= 1 && item <= kItemCount ? ItemTexts()[static_cast<std::size_t>(item - 1)]
                                         : std::string_view{};
}

} // namespace pellix
