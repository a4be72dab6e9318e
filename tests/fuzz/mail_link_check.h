#pragma once
// The check of a mailto link that both mail harnesses make.

#include <optional>
#include <string>

namespace pellix::fuzz {

// Builds the link for recipient (a mailbox) and mailText and stops the process
// unless it is "mailto:", the recipient, "?subject=Pellix&body=" and a body of
// unreserved characters and percent escapes only, which decodes to the
// request line (and CR LF and the mail text, when there is one).
void CheckMailtoLink(const std::string& recipient, const std::optional<std::string>& mailText);

} // namespace pellix::fuzz
