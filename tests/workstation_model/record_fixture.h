#pragma once
// A program folder for record tests: the sample installation's scoring data
// files, and empty archivum/, aktualis/ and stat/ folders; a session on it
// whose messages are recorded.

#include "platform/text/messages.h"
#include "tests/support/temp_folder.h"
#include "workstation/model/session.h"

#include <gtest/gtest.h>

#include <string>

namespace pellix::test {

class RecordTest : public ::testing::Test {
protected:
  RecordTest();

  // Writes a record file below archivum/ (bytes as given).
  std::string WriteArchive(const std::string& name, const std::string& bytes) const;
  // The bytes of a record: line 1, the answer lines (each item's digit is
  // digit), line 6 and the rest, CR LF after each.
  static std::string RecordBytes(const std::string& first, char digit, const std::vector<std::string>& rest);

  RecordingMessageSink sink;
  ScopedMessageSink scoped{sink};
  TempFolder folder;
  Session session;
};

} // namespace pellix::test
