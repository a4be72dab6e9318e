#pragma once
// The two check lists of the strengths-and-weaknesses supplement: an ordered
// list of texts, each with a check mark the examiner sets. The job-profile and
// competency documents empty and refill them; the supplement window shows them.
// They belong to the open examination: a new one or a load empties them.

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
  // A job-profile or competency document filled them, with no item where
  // every row lies in the middle band; false while no document did.
  bool filled = false;

  void Clear() {
    strengths.clear();
    weaknesses.clear();
    filled = false;
  }
};

} // namespace pellix
