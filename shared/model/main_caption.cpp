/*
 * Joins the caption from the exam's fields. "..." is added when the cut name has fewer bytes than
 * the full name.
 */
#include "shared/model/main_caption.h"

#include "platform/text/utf8.h"

namespace pellix {

std::string ExamCaption(const Examination& exam) {
  std::string name = CharSub(exam.ExamineeName, 0, kMaxCaptionName);
  if (name.size() < exam.ExamineeName.size())
    name += "...";
  return std::string(kMainCaption) + " >> " + exam.ExamCode + ": " + name + ", " + std::to_string(exam.Age) +
         " éves " + (exam.IsMale ? "férfi" : "nő");
}

} // namespace pellix
