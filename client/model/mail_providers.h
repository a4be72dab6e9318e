#pragma once
// MailProviders: the installation's setting of the two recipients the mail
// window offers, in the file szolgaltato.cfg of the client's folder
// (Windows-1250, CR LF), one "key=value" line each:
//   cimzett1=<mailbox>     the first link's recipient
//   felirat1=<text>        its caption
//   tipp1=<text>           its hint (the provider's name)
//   cimzett2=, felirat2=, tipp2=   the same for the second link
// The value is everything after the first "="; empty lines are passed over.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pellix::client {

inline constexpr const char* kMailProvidersFile = "szolgaltato.cfg";
inline constexpr std::size_t kMailProviderCount = 2;

struct MailProvider {
  std::string recipient;
  std::string caption;
  std::string hint;
};
using MailProviders = std::array<MailProvider, kMailProviderCount>;

// One mailbox "local@domain", the only form a link's recipient may take: the
// local part of letters, digits and ". _ + -", the domain of letters, digits,
// "." and "-", neither empty nor beginning or ending with "."; nothing else, so
// no recipient can carry another address or a header into the link.
bool IsMailbox(std::string_view text);

// Reads the setting's lines. Throws Error naming file when a line is no
// "key=value", a key is unknown or given twice, a key is missing, or a
// recipient is not a mailbox.
MailProviders ParseMailProviders(const std::vector<std::string>& lines, const std::string& file);
// Reads the setting file (a regular file of at most 16 KiB). Throws FileError
// when it cannot be read, Error as above.
MailProviders ReadMailProviders(const std::string& path);

// The setting as the mail window takes it: the providers, or, when the file
// cannot be read or is broken, none and the error's text, which the window
// shows in the error box and in place of the links.
struct MailProviderSetting {
  std::optional<MailProviders> providers;
  std::string fault;
};
MailProviderSetting LoadMailProviderSetting(const std::string& path);

} // namespace pellix::client
