// szolgaltato.cfg, the client's two mail recipients, as the mail window reads
// it. A setting that is read, written back in the file's form, reads as the
// same setting, and each recipient gives a well-formed mailto link.

#include "client/model/mail_providers.h"
#include "platform/text/files.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/mail_link_check.h"

using namespace pellix;
using pellix::fuzz::Accepts;
using pellix::fuzz::CheckEqual;

namespace {

std::vector<std::string> SettingLines(const client::MailProviders& providers) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < providers.size(); ++i) {
    const std::string n = std::to_string(i + 1);
    lines.push_back("cimzett" + n + "=" + providers[i].recipient);
    lines.push_back("felirat" + n + "=" + providers[i].caption);
    lines.push_back("tipp" + n + "=" + providers[i].hint);
  }
  return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::PlaceInput(client::kMailProvidersFile, data, size);

  client::MailProviders providers;
  if (!Accepts([&] { providers = client::ReadMailProviders(path); }))
    return 0;
  const std::vector<std::string> lines = SettingLines(providers);
  WriteTextLines(path, lines);
  CheckEqual(lines, SettingLines(client::ReadMailProviders(path)),
             "the setting written back reads differently");
  for (const client::MailProvider& provider : providers)
    fuzz::CheckMailtoLink(provider.recipient, "text");
  return 0;
}
