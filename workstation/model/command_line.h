#pragma once
// The examiner program's command line, as the program was given it: nothing,
// a record file to open after the login, or the login switch "_mrv=<password>;"
// followed by a record file. Any other form opens nothing and logs nobody in.

#include <optional>
#include <string>
#include <vector>

namespace pellix {

class CommandLine {
public:
  CommandLine() = default;
  // The parameters without the program's own name.
  explicit CommandLine(std::vector<std::string> parameters) : parameters_(std::move(parameters)) {}
  // From main()'s arguments, taken before any library removes its options.
  static CommandLine FromArgs(int argc, const char* const* argv);

  const std::vector<std::string>& Parameters() const { return parameters_; }

  // Exactly two parameters whose first one has the key "_mrv".
  bool HasLoginSwitch() const;
  // The password of the login switch (its value between "=" and ";").
  std::optional<std::string> LoginPassword() const;
  // The record file to open once the login succeeds.
  std::optional<std::string> RecordToOpen() const;

private:
  std::vector<std::string> parameters_;
};

} // namespace pellix
