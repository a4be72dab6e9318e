/*
 * Copies the sample program and header data into the temporary folders, writes a password file for
 * the test password, and points the session at both folders. HashedEntry gives the stored form of
 * any password, so a test can rewrite the file with WritePasswordFile.
 */
#include "tests/workstation_forms/sample_installation.h"

#include "workstation/model/program_password.h"

namespace pellix::test {

SampleInstallation::SampleInstallation() {
  program.CopyFrom(PELLIX_SOURCE_DATA_DIR "/pellix");
  header.CopyFrom(PELLIX_SOURCE_DATA_DIR "/harnwick");
  WritePasswordFile(HashedEntry(kTestPassword));
  session.ProgramFolder = program.path();
  session.HeaderFolder = header.path();
}

std::string SampleInstallation::WritePasswordFile(const std::string& entry) {
  std::string bytes;
  for (int i = 1; i <= 19; ++i)
    bytes += "sor " + std::to_string(i) + "\r\n";
  bytes += "Els\xF5 h\xFAsz karakter  " + entry + "\r\n"; // 20 characters in Windows-1250, then the entry
  program.Write("standard.dat", bytes);
  return bytes;
}

std::string SampleInstallation::HashedEntry(const std::string& password) {
  return HashPassword(password, HashCost::Minimum).Hash();
}

} // namespace pellix::test
