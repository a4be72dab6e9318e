/*
 * Turns a freedesktop desktop entry into an argument vector for opening one file. MainGroup scans
 * the text line by line and keeps only the keys of the [Desktop Entry] group, and Unescaped undoes
 * the value escapes. DesktopEntryCommand splits the Exec value on blanks, joins quoted pieces, and
 * replaces % field codes with the file, the entry's Name, the entry path or the icon option. The
 * lookup lambda returns an empty string for an absent key, so a missing Exec gives an empty
 * command and therefore nullopt.
 */
#include "platform/text/desktop_entry.h"

#include <map>

namespace pellix {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos)
    return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The keys of the group [Desktop Entry], the first of each name.
std::map<std::string, std::string, std::less<>> MainGroup(std::string_view entry) {
  std::map<std::string, std::string, std::less<>> keys;
  bool inMain = false;
  while (!entry.empty()) {
    const auto end = entry.find('\n');
    std::string_view line = entry.substr(0, end);
    // The last line may lack a newline; entry then becomes empty and ends the loop.
    entry = end == std::string_view::npos ? std::string_view() : entry.substr(end + 1);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    if (line.empty() || line.front() == '#')
      continue;
    if (line.front() == '[') {
      inMain = line == "[Desktop Entry]";
      continue;
    }
    const auto equals = line.find('=');
    // emplace leaves an existing key alone, so the first of a repeated key wins; lines in other
    // groups or without "=" are skipped.
    if (inMain && equals != std::string_view::npos)
      keys.emplace(std::string(Trimmed(line.substr(0, equals))),
                   std::string(Trimmed(line.substr(equals + 1))));
  }
  return keys;
}

// A string value with its escapes undone (\s \n \t \r \\); any other
// backslash stays for the Exec key's quoting.
std::string Unescaped(std::string_view value) {
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash as the last character has no partner and is copied as it is.
    const char escaped = i + 1 < value.size() && value[i] == '\\' ? value[i + 1] : '\0';
    const char* const from = "sntr\\";
    const char* const to = " \n\t\r\\";
    const auto known = escaped ? std::string_view(from).find(escaped) : std::string_view::npos;
    if (known == std::string_view::npos) {
      text += value[i];
    } else {
      text += to[known];
      ++i;
    }
  }
  return text;
}

} // namespace

std::optional<std::vector<std::string>> DesktopEntryCommand(std::string_view entry, const std::string& file,
                                                            const std::string& entryPath) {
  const auto keys = MainGroup(entry);
  const auto value = [&keys](std::string_view key) {
    const auto found = keys.find(key);
    return found == keys.end() ? std::string() : Unescaped(found->second);
  };
  const std::string exec = value("Exec");
  std::vector<std::string> command;
  bool takesFile = false;
  std::size_t i = 0;
  while (i < exec.size()) {
    if (exec[i] == ' ' || exec[i] == '\t') {
      ++i;
      continue;
    }
    // %i alone: the icon's option and name, or nothing without an icon.
    if (exec.compare(i, 2, "%i") == 0 &&
        (i + 2 == exec.size() || exec[i + 2] == ' ' || exec[i + 2] == '\t')) {
      if (const std::string icon = value("Icon"); !icon.empty())
        command.insert(command.end(), {"--icon", icon});
      i += 2;
      continue;
    }
    std::string argument;
    bool literal = false; // the argument holds more than codes that gave nothing
    while (i < exec.size() && exec[i] != ' ' && exec[i] != '\t') {
      const char ch = exec[i++];
      if (ch == '"') {
        literal = true;
        for (;;) {
          if (i == exec.size())
            return std::nullopt; // an unclosed quote
          const char quoted = exec[i++];
          if (quoted == '"')
            break;
          if (quoted == '\\' && i < exec.size() &&
              std::string_view("\"`$\\").find(exec[i]) != std::string_view::npos)
            argument += exec[i++];
          else
            argument += quoted;
        }
      } else if (ch == '%') {
        const char code = i < exec.size() ? exec[i++] : '\0';
        switch (code) {
        case 'f':
        case 'F':
        case 'u':
        case 'U':
          // All four file codes insert the same single file, so an argument such as --x=%f becomes
          // --x= followed by the path.
          argument += file;
          takesFile = true;
          break;
        case 'c':
          argument += value("Name");
          break;
        case 'k':
          argument += entryPath;
          break;
        case '%':
          argument += '%';
          literal = true;
          break;
        case 'd':
        case 'D':
        case 'n':
        case 'N':
        case 'v':
        case 'm':
        case 'i':
          break; // deprecated, or %i within an argument: nothing
        default:
          return std::nullopt;
        }
      } else {
        argument += ch;
        literal = true;
      }
    }
    // An argument made only of codes that yielded nothing, such as "%d", is dropped, while a
    // quoted "" still yields an empty argument because literal is set.
    if (literal || !argument.empty())
      command.push_back(std::move(argument));
  }
  if (command.empty() || !takesFile)
    return std::nullopt;
  return command;
}

} // namespace pellix
