/*
 * Reads and checks the mail-provider setting. ReadMailProviders checks the file's kind and size
 * and passes its lines to ParseMailProviders. The parser maps each "key=value" line through
 * FieldOf to a provider and one of its three texts, records in seen which of the six keys
 * appeared, and then demands all six plus a mailbox for each recipient. LoadMailProviderSetting
 * turns a thrown Error into the fault text.
 */
#include "client/model/mail_providers.h"

#include "platform/text/errors.h"
#include "platform/text/files.h"

#include <algorithm>
#include <filesystem>

namespace pellix::client {
namespace {

// The size is checked before the file is read, so an oversized file is never loaded.
constexpr std::uintmax_t kMaxFileSize = 16 * 1024;

Error BadFile(const std::string& file, const std::string& what) {
  return Error("Hibás a levelezési szolgáltatók fájlja (" + what + "): " + file);
}

bool IsAsciiAlnum(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

bool IsDottedName(std::string_view part, std::string_view extra) {
  // For example, "a..b", ".a" and "a." are refused, while "mail.example" passes.
  if (part.empty() || part.front() == '.' || part.back() == '.' || part.find("..") != std::string_view::npos)
    return false;
  return std::all_of(part.begin(), part.end(), [&](char c) {
    return IsAsciiAlnum(c) || c == '.' || extra.find(c) != std::string_view::npos;
  });
}

// The three keys of a provider, without its number, in the order of its texts.
constexpr const char* kKeyNames[] = {"cimzett", "felirat", "tipp"};
constexpr std::size_t kKeyCount = std::size(kKeyNames);

std::string& TextOf(MailProvider& provider, std::size_t key) {
  // Key index 0, 1 and 2 pick recipient, caption and hint, in the order of kKeyNames.
  return key == 0 ? provider.recipient : key == 1 ? provider.caption : provider.hint;
}

// The provider (0 or 1) and the key (index into kKeyNames) a key of the file names.
struct Field {
  std::size_t provider;
  std::size_t key;
};

std::optional<Field> FieldOf(std::string_view key) {
  for (std::size_t k = 0; k < kKeyCount; ++k)
    for (std::size_t i = 0; i < kMailProviderCount; ++i)
      if (key == kKeyNames[k] + std::to_string(i + 1))
        return Field{i, k};
  return std::nullopt;
}

} // namespace

bool IsMailbox(std::string_view text) {
  const auto at = text.find('@');
  // Exactly one "@" is allowed; "a@b@c" fails the second search.
  if (at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos)
    return false;
  return IsDottedName(text.substr(0, at), "_+-") && IsDottedName(text.substr(at + 1), "-");
}

MailProviders ParseMailProviders(const std::vector<std::string>& lines, const std::string& file) {
  MailProviders providers;
  // Value-initialised, so every entry starts false.
  std::array<std::array<bool, kKeyCount>, kMailProviderCount> seen{};
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    // Skipped lines still count in n, so the line numbers in messages match the file.
    if (line.empty())
      continue;
    const std::string where = "a(z) " + std::to_string(n + 1) + ". sor";
    // The line splits at the first "=", so "felirat1=a=b" gives the value "a=b".
    const auto eq = line.find('=');
    if (eq == std::string::npos)
      throw BadFile(file, where + " nem kulcs=érték alakú");
    const std::string key = line.substr(0, eq);
    const auto field = FieldOf(key);
    if (!field)
      throw BadFile(file, where + ": ismeretlen kulcs: " + key);
    bool& given = seen[field->provider][field->key];
    if (given)
      throw BadFile(file, where + ": másodszor szerepel benne: " + key);
    given = true;
    // The value is taken as it stands, with no trimming.
    TextOf(providers[field->provider], field->key) = line.substr(eq + 1);
  }
  for (std::size_t i = 0; i < kMailProviderCount; ++i) {
    for (std::size_t k = 0; k < kKeyCount; ++k)
      if (!seen[i][k])
        throw BadFile(file, std::string("hiányzik belőle: ") + kKeyNames[k] + std::to_string(i + 1));
    // Only recipients are checked for form; captions and hints may be any text, including empty.
    if (!IsMailbox(providers[i].recipient))
      throw BadFile(file, "a cimzett" + std::to_string(i + 1) + " nem egyetlen e-mail-cím");
  }
  return providers;
}

MailProviders ReadMailProviders(const std::string& path) {
  const std::string real = ResolvePath(path);
  std::error_code ec;
  // A folder or another non-regular entry is refused here; a missing file is left to
  // ReadTextLines.
  if (std::filesystem::exists(real, ec) && !std::filesystem::is_regular_file(real, ec))
    throw BadFile(path, "nem közönséges fájl");
  // If the size cannot be determined, the read itself decides.
  if (const auto size = std::filesystem::file_size(real, ec); !ec && size > kMaxFileSize)
    throw BadFile(path, "16 KiB-nál nagyobb");
  return ParseMailProviders(ReadTextLines(path), path);
}

MailProviderSetting LoadMailProviderSetting(const std::string& path) {
  try {
    return {ReadMailProviders(path), {}};
  } catch (const Error& error) {
    // On failure there are no providers, and the fault holds the message.
    return {std::nullopt, error.what()};
  }
}

} // namespace pellix::client
