#pragma once
// The mailto links of the mail window. A link carries the request line and,
// once a record was written, every mail text of the run; it is built as RFC
// 6068 asks: the text in UTF-8 and percent-encoded, so that the line ends,
// the "#" of the marker, the accented letters and any "&" or "?" typed into
// the mail window reach the mail program as text and can add neither a
// recipient nor a header.

#include <optional>
#include <string>
#include <string_view>

namespace pellix::client {

inline constexpr const char* kMailSubject = "Pellix";
inline constexpr const char* kMailRequestLine = "kérem az alábbi jkv. kiértékelését !";

// Every byte of the UTF-8 text but the unreserved characters of RFC 3986
// (letters, digits, "-", ".", "_", "~") as "%" and two upper-case hex digits.
std::string PercentEncode(std::string_view utf8);

// "mailto:" + recipient + "?subject=Pellix&body=" + the encoded body. The body
// is the request line, followed by CR LF and the mail text when there is one.
// The recipient is a checked mailbox (see mail_providers.h).
std::string MailtoLink(const std::string& recipient, const std::optional<std::string>& mailText);

} // namespace pellix::client
