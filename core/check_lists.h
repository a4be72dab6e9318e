#pragma once
// The two check lists of the strengths-and-weaknesses supplement: an ordered
// list of texts, each with a check mark the examiner sets. The job-profile and
// competency documents empty and refill them; the supplement window shows them.

#include <string>
#include <vector>

namespace pellix {

struct CheckItem {
  std::string text; // property + "/" + band sign
  bool checked = false;
};

struct StrengthLists {
  std::vector<CheckItem> strengths;  // "erősségek:"
  std::vector<CheckItem> weaknesses; // "fejlesztésre szorul:"

  void Clear() {
    strengths.clear();
    weaknesses.clear();
  }
};

} // namespace pellix
