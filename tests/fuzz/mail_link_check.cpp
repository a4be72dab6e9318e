/*
 * Builds a mailto link with the client's builder and checks its form: the head is compared as
 * text, and the rest must pass Decoded, which refuses any byte that is neither unreserved nor a
 * whole upper-case percent escape, so a stray character fails the check instead of being decoded.
 */
#include "tests/fuzz/mail_link_check.h"

#include "client/model/mail_link.h"
#include "tests/fuzz/fuzz_support.h"

namespace pellix::fuzz {
namespace {

bool Unreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1; // the encoder writes upper-case digits only
}

// The body's text, or nothing when it holds anything but unreserved
// characters and whole percent escapes.
std::optional<std::string> Decoded(const std::string& body) {
  std::string text;
  for (std::size_t i = 0; i < body.size(); ++i) {
    if (Unreserved(body[i])) {
      text += body[i];
      continue;
    }
    // An escape needs two hex digits after '%': "%4" at the end or "%4g" gives nothing.
    if (body[i] != '%' || i + 2 >= body.size() || HexValue(body[i + 1]) < 0 || HexValue(body[i + 2]) < 0)
      return std::nullopt;
    // "%41" gives 4 * 16 + 1 = 65; the two digits are then skipped.
    text += static_cast<char>(HexValue(body[i + 1]) * 16 + HexValue(body[i + 2]));
    i += 2;
  }
  return text;
}

} // namespace

void CheckMailtoLink(const std::string& recipient, const std::optional<std::string>& mailText) {
  const std::string link = client::MailtoLink(recipient, mailText);
  const std::string head = "mailto:" + recipient + "?subject=" + client::kMailSubject + "&body=";
  // A different head stops the process here, so the substr below never starts past the link's end.
  CheckEqual(head, link.substr(0, head.size()), "the link does not begin with its recipient and subject");
  const auto body = Decoded(link.substr(head.size()));
  Check(body.has_value(), "the link's body holds a character that is not escaped");
  std::string expected = client::kMailRequestLine;
  if (mailText)
    expected += "\r\n" + *mailText;
  CheckEqual(expected, *body, "the link's body decodes to another text");
}

} // namespace pellix::fuzz
