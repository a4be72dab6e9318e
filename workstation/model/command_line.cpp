/*
 * Keeps main()'s arguments after the program name and answers from their count and the first one's
 * key. Two parameters with an "_mrv" key are the login switch plus a record; one parameter is a
 * record alone.
 */
#include "workstation/model/command_line.h"

#include "workstation/model/text_helpers.h"

namespace pellix {

CommandLine CommandLine::FromArgs(int argc, const char* const* argv) {
  std::vector<std::string> parameters;
  for (int i = 1; i < argc; ++i)
    parameters.emplace_back(argv[i] ? argv[i] : "");
  return CommandLine(std::move(parameters));
}

bool CommandLine::HasLoginSwitch() const {
  return parameters_.size() == 2 && TextBeforeEq(parameters_[0]) == "_mrv";
}

std::optional<std::string> CommandLine::LoginPassword() const {
  if (!HasLoginSwitch())
    return std::nullopt;
  return CfgValue(parameters_[0]);
}

std::optional<std::string> CommandLine::RecordToOpen() const {
  if (parameters_.size() == 1)
    return parameters_[0];
  if (HasLoginSwitch())
    return parameters_[1];
  return std::nullopt;
}

} // namespace pellix
