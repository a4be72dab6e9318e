// skala.txt, the scale keys, as the scoring and the scale-items viewer read
// them. Keys that are read, written back in the file's form, read as the same
// keys; the viewer's key strings list each key's items in increasing order.

#include "core/scale_files.h"
#include "platform/text/cp1250.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/scoring_data.h"
#include "workstation/model/scale_items.h"

#include <algorithm>

using namespace pellix;
using pellix::fuzz::Accepts;
using pellix::fuzz::Check;
using pellix::fuzz::CheckEqual;

namespace {

std::size_t CharCount(const std::string& text) {
  std::size_t count = 0;
  for (unsigned char c : text)
    count += (c & 0xC0) != 0x80;
  return count;
}

// The keys in skala.txt's form: the code, the two counts and the items. A code
// of fewer than five characters ended its line.
std::string KeysText(const std::vector<ScaleKey>& keys) {
  std::string text;
  for (const ScaleKey& key : keys) {
    text += key.code + (CharCount(key.code) < 5 ? "\r\n" : " ");
    text += std::to_string(key.trueItems.size()) + " " + std::to_string(key.falseItems.size());
    for (int item : key.trueItems)
      text += " " + std::to_string(item);
    for (int item : key.falseItems)
      text += " " + std::to_string(item);
    text += "\r\n";
  }
  return text;
}

std::vector<std::string> Described(const std::vector<ScaleKey>& keys) {
  std::vector<std::string> lines;
  for (const ScaleKey& key : keys) {
    std::string line = "[" + key.code + "]";
    for (int item : key.trueItems)
      line += " +" + std::to_string(item);
    for (int item : key.falseItems)
      line += " -" + std::to_string(item);
    lines.push_back(line);
  }
  return lines;
}

std::vector<int> KeyItems(const std::string& keyString) {
  std::vector<int> items;
  const std::vector<std::string> rows = SplitKey(keyString);
  for (std::size_t row = 1; row < rows.size(); ++row)
    items.push_back(RowItem(rows[row]));
  return items;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::ScoresWith("skala.txt", bytes, "2000");

  std::vector<ScaleKey> keys;
  if (!Accepts([&] { keys = ParseScaleKeys(Cp1250ToUtf8(bytes)); }))
    return 0;
  Check(keys.size() == static_cast<std::size_t>(kBaseScaleCount), "skala.txt read as another number of keys");
  for (const ScaleKey& key : keys)
    for (const auto* items : {&key.trueItems, &key.falseItems}) {
      Check(items->size() <= static_cast<std::size_t>(kMaxItemsPerDirection), "a key of more than 50 items");
      for (int item : *items)
        Check(item >= 1 && item <= kItemCount, "a key item outside 1..300");
    }
  const std::string written = Utf8ToCp1250(KeysText(keys));
  CheckEqual(Described(keys), Described(ParseScaleKeys(Cp1250ToUtf8(written))),
             "skala.txt written back reads as other keys");

  const ScaleKeyStrings strings = BuildScaleKeyStrings(keys);
  for (int k = kBaseScales.first; k <= kBaseScales.last; ++k) {
    const ScaleKey& key = keys[static_cast<std::size_t>(k - 1)];
    for (const auto& [direction, items] :
         {std::pair{KeyDirection::True, key.trueItems}, std::pair{KeyDirection::False, key.falseItems}}) {
      std::vector<int> sorted = items;
      std::sort(sorted.begin(), sorted.end());
      Check(KeyItems(strings.Of(k, direction)) == sorted, "a key string lists other items than its key");
    }
  }
  return 0;
}
