#pragma once
// The sample installation of data/ copied into temporary program and header
// folders, with a session that names them and a password file of its own
// (hashed at the low test cost, so that logging in stays fast).

#include "tests/support/temp_folder.h"
#include "workstation/model/session.h"

#include <string>

namespace pellix::test {

inline constexpr const char* kTestPassword = "246810";

class SampleInstallation {
public:
  SampleInstallation();

  // Writes standard.dat with 19 lines and the given entry from character 21
  // of line 20 on; returns the file's bytes.
  std::string WritePasswordFile(const std::string& entry);
  // The current form of a password, hashed at the test cost.
  static std::string HashedEntry(const std::string& password);

  TempFolder program;
  TempFolder header;
  Session session;
};

} // namespace pellix::test
