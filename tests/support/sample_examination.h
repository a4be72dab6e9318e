#pragma once
// The examination the tests fill in when they need a typical one.

#include "core/examination.h"

namespace pellix::test {

// ABC12: Minta Anna, a 34-year-old woman with schooling 12, examined on
// 2003.05.12. by Minta Béla; no answers, opinion or notebook.
Examination SampleExamination();

} // namespace pellix::test
