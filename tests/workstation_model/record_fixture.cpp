/*
 * Builds each record test's program folder from the shipped scoring data files and three empty
 * subfolders, and points the session at it with the 2000 norm standard; WriteArchive and
 * RecordBytes then supply record files.
 */
#include "tests/workstation_model/record_fixture.h"

#include <filesystem>

namespace pellix::test {

RecordTest::RecordTest() {
  for (const char* file : {"skala.txt", "stand.dat", "stand2000.dat", "vezind.dat", "tab.txt"})
    std::filesystem::copy_file(std::string(PELLIX_SOURCE_DATA_DIR) + "/pellix/" + file, folder / file);
  for (const char* sub : {"archivum", "aktualis", "stat"})
    folder.MakeFolder(sub);
  session.ProgramFolder = folder.path();
  session.HeaderFolder = folder.path() + "harnwick/";
  session.NormStandard = "2000";
}

std::string RecordTest::WriteArchive(const std::string& name, const std::string& bytes) const {
  folder.Write("archivum/" + name, bytes);
  return folder / ("archivum/" + name);
}

// Digits and CR LF are written as given, with no check against item count or answer values.
std::string RecordTest::RecordBytes(const std::string& first, char digit,
                                    const std::vector<std::string>& rest) {
  std::string bytes = first + "\r\n";
  for (int length : {90, 90, 90, 30})
    bytes += std::string(static_cast<std::size_t>(length), digit) + "\r\n";
  for (const auto& line : rest)
    bytes += line + "\r\n";
  return bytes;
}

} // namespace pellix::test
