#pragma once
// The one open examination: personal data, date, examiner, the 300 answers,
// and the examiner's opinion and notebook texts.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pellix {

inline constexpr int kItemCount = 300;

// One item's answer.
enum AnswerCode : std::uint8_t {
  kUndecided = 0,   // "Képtelen vagyok eldönteni"
  kTrue = 1,        // "igaz"
  kFalse = 2,       // "nem igaz"
  kNotAnswered = 3, // not yet answered
};

// The 21 completed-school labels; Schooling is a position 1..21 in this list.
inline constexpr int kSchoolingCount = 21;
const std::array<const char*, kSchoolingCount>& SchoolingLabels();

struct Examination {
  std::string ExamCode;
  std::string ExamineeName;
  bool IsMale = true;
  std::uint8_t Age = 30;
  std::uint8_t Schooling = 0; // 0: no label chosen yet
  std::string ExamDate;       // the date text as typed or picked
  std::string Examiner;
  // Answers[1..300]; entry 0 is unused. Stored values may be any digit a
  // record file held; scoring treats 4..9 as undecided.
  std::array<std::uint8_t, kItemCount + 1> Answers = AllNotAnswered();
  std::vector<std::string> Opinion;  // lines of the summary opinion
  std::vector<std::string> Notebook; // lines of the examiner's notebook

  static std::array<std::uint8_t, kItemCount + 1> AllNotAnswered() {
    std::array<std::uint8_t, kItemCount + 1> a{};
    a.fill(kNotAnswered);
    return a;
  }
};

// True while all 300 answers still hold 3.
bool NoAnswersYet(const Examination& exam);

// The fields of a new examination: every answer 3, the name "Anonim", an
// empty code, age 30, schooling 8, male, an empty date and examiner. The
// opinion and notebook stay.
void ResetForNewExamination(Examination& exam);

} // namespace pellix
