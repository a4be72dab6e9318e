#pragma once
// The scoring with one of its data files replaced by a fuzz input: the
// harnesses of skala.txt, the norm tables and vezind.dat share it.

#include "core/scale_scoring.h"

#include <string>
#include <string_view>

namespace pellix::fuzz {

// Scores a fixed examination (for a man and for a woman, of every schooling
// band) against the shipped data files with file (below the program folder)
// holding bytes, as normStandard selects the norm table. True when every
// scoring ran; false when one refused the data file with the program's own
// errors. Stops the process when a base T score leaves 0..99. The shipped
// file is put back afterwards.
bool ScoresWith(const std::string& file, std::string_view bytes, const std::string& normStandard);

} // namespace pellix::fuzz
