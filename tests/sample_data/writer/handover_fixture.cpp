// Prepares an installation folder for the Writer test as the examiner program
// would before "indulhat a WORD": the current-work files of one examination
// with accented texts and solid-colour diagrams, then the hand-over's copies.
//
//     pellix_handover_fixture FOLDER first|second
//
// "first" and "second" are two different people. Prints the lines the
// document must show, one a line, in UTF-8.

#include "platform/text/files.h"
#include "workstation/model/bitmap_file.h"
#include "workstation/model/current_work.h"
#include "workstation/model/personal_data.h"
#include "workstation/model/word_handover.h"

#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3 || (std::string(argv[2]) != "first" && std::string(argv[2]) != "second")) {
    std::cerr << "usage: pellix_handover_fixture FOLDER first|second\n";
    return 2;
  }
  const bool first = std::string(argv[2]) == "first";
  try {
    pellix::Session session;
    session.ProgramFolder = std::string(argv[1]) + "/";
    pellix::Examination& exam = session.Exam;
    exam.ExamCode = "ABC";
    exam.ExamineeName = first ? "Kovács Éva Ödön" : "Másik Személy";
    exam.IsMale = !first;
    exam.Age = first ? 34 : 51;
    exam.Schooling = 12;
    exam.ExamDate = "2026.12.17.";
    exam.Examiner = "Dr. Szőke Gábor";
    pellix::WritePersonalDataFile(session);
    // A short line full of accents, which a reader guessing the encoding
    // takes for UTF-16, and a long one.
    const std::string note = first ? "Árvíztűrő tükörfúrógép" : "Másik személy jegyzete";
    pellix::StartNotebook(session, {note});
    const std::string opinion =
        first ? "Összefoglaló vélemény: a vizsgált személy kiegyensúlyozott, együttműködő, "
                "jó kapcsolatteremtő képességű; ÁÉÍÓÖŐÚÜŰ áéíóöőúüű."
              : "A másik személy véleménye.";
    pellix::WriteTextLines(pellix::OpinionFile(session), {"vélemény: ABC", "", opinion});
    const unsigned char shade = first ? 200 : 20;
    pellix::ReplaceFileBytes(session.Path(pellix::kDiagramBitmaps[0].path),
                             pellix::SolidBitmap(600, 398, shade, 30, 30));
    pellix::ReplaceFileBytes(session.Path(pellix::kDiagramBitmaps[1].path),
                             pellix::SolidBitmap(500, 400, 30, 30, shade));
    pellix::WriteHandOverCopies(session);
    std::cout << pellix::PersonalDataLines(exam)[0] << "\n" << note << "\n" << opinion << "\n";
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  return 0;
}
