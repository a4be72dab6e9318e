/*
 * Builds the mail window's mailto link: the request line and the optional mail text are joined
 * with CR LF and percent-encoded byte by byte. The recipient and subject go in unencoded.
 */
#include "client/model/mail_link.h"

namespace pellix::client {
namespace {

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

} // namespace

std::string PercentEncode(std::string_view utf8) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  // In the worst case every byte becomes three characters.
  encoded.reserve(utf8.size() * 3);
  for (const char ch : utf8) {
    const auto c = static_cast<unsigned char>(ch);
    if (IsUnreserved(c)) {
      encoded += ch;
    } else {
      encoded += '%';
      // High nibble first: "#" (0x23) becomes "%23", and "é" (UTF-8 C3 A9) becomes "%C3%A9".
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0x0F];
    }
  }
  return encoded;
}

std::string MailtoLink(const std::string& recipient, const std::optional<std::string>& mailText) {
  std::string body = kMailRequestLine;
  if (mailText)
    body += "\r\n" + *mailText;
  return "mailto:" + recipient + "?subject=" + kMailSubject + "&body=" + PercentEncode(body);
}

} // namespace pellix::client
