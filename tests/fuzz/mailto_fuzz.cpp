// The mailto links of the client's mail window: the input's first line is a
// recipient, the rest the mail text. For a recipient that the setting's check
// takes as a mailbox, the link carries it and a body that decodes back to the
// request line and the text, with nothing that could start a header.

#include "client/model/mail_providers.h"
#include "tests/fuzz/mail_link_check.h"

using namespace pellix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  const std::string recipient(input.substr(0, newline));
  const std::string text(newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1));
  if (!client::IsMailbox(recipient))
    return 0;
  fuzz::CheckMailtoLink(recipient, std::nullopt);
  fuzz::CheckMailtoLink(recipient, text);
  return 0;
}
