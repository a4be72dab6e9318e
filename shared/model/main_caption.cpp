#include "shared/model/main_caption.h"

namespace pellix {

std::string ExamCaption(const Examination& exam) {
  return std::string(kMainCaption) + " >> " + exam.ExamCode + ": " + exam.ExamineeName + ", " +
         std::to_string(exam.Age) + " éves " + (exam.IsMale ? "férfi" : "nő");
}

} // namespace pellix
