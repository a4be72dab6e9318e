// Sets the program password of an installation without the program: reads the
// new password (6 to 9 digits) from the standard input and writes its hashed
// form into line 20 of the given standard.dat. An existing file keeps every
// other line and characters 1 to 20 of line 20; a missing one is created with
// 19 placeholder lines. The password itself is written nowhere.
//
//   pellix_password_file ~/pellix/standard.dat < file-holding-the-password

#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "workstation/model/program_password.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> NewPasswordFile() {
  std::vector<std::string> lines(pellix::kPasswordLineNumber - 1);
  lines.front() = "Pellix jelszófájl (mintaadat)";
  lines.push_back("jelszó (20. sor):   "); // characters 1 to 20
  return lines;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: pellix_password_file <standard.dat>  (the new password on the standard input)\n";
    return 2;
  }
  const std::string path = argv[1];
  std::string password;
  std::getline(std::cin, password);
  if (!password.empty() && password.back() == '\r')
    password.pop_back();
  if (!pellix::IsValidNewPassword(password)) {
    std::cerr << "The password must be 6 to 9 digits.\n";
    return 1;
  }
  try {
    std::vector<std::string> lines =
        pellix::FileExists(path) ? pellix::ReadTextLines(path, pellix::kDataFileLimit) : NewPasswordFile();
    pellix::SetPasswordLine(lines, pellix::HashPassword(password), path);
    pellix::WriteTextLines(path, lines);
  } catch (const pellix::Error& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  std::cout << "Line 20 of " << path << " holds the new password's hash.\n";
  return 0;
}
