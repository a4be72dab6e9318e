#pragma once
// What the result documents need besides the examination, the scores and the
// two check lists. The examiner program's session holds these values.

#include <array>
#include <string>
#include <vector>

namespace pellix {

struct DocumentInputs {
  std::string ProgramFolder; // with a trailing "/"; the documents go into its html/, velune/, AC/, visszaje/
  std::string NormStandard;  // "1980" names the 1980 table in the profile; anything else the 2000 one
  std::array<std::string, 7> PairPicture;      // 1..6: the pair pictures, empty until chosen
  std::vector<std::string> NotebookHtmlBlocks; // the notebook's blocks, copied into the profile unchanged
};

} // namespace pellix
