// The mailto links and the MailProviders setting.

#include "client/model/mail_link.h"
#include "client/model/mail_providers.h"
#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace pellix::client {
namespace {

// Only letters, digits and "-._~" pass through. Every other byte, including each byte of a
// multi-byte UTF-8 character, becomes %XX with uppercase hex.
TEST(MailLink, EncodesEveryByteButTheUnreservedCharacters) {
  const struct {
    const char* text;
    const char* encoded;
  } cases[] = {
      {"Az-1._~", "Az-1._~"},
      {"#=j3k;", "%23%3Dj3k%3B"},
      {"a b\r\n", "a%20b%0D%0A"},
      {"é", "%C3%A9"},
      {"&cc=x@y?%+", "%26cc%3Dx%40y%3F%25%2B"},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PercentEncode(c.text), c.encoded) << c.text;
}

TEST(MailLink, CarriesTheRequestLineAloneUntilAMailTextComes) {
  // With no mail text, the body holds only the encoded request sentence.
  EXPECT_EQ(MailtoLink("a@b.example", std::nullopt), "mailto:a@b.example?subject=Pellix&body=k%C3%A9rem%20az%"
                                                     "20al%C3%A1bbi%20jkv.%20ki%C3%A9rt%C3%A9kel%C3%A9s%"
                                                     "C3%A9t%20%21");
  // The mail text follows the request sentence after an encoded CR LF. Its "&cc=" is encoded, so
  // it cannot add a parameter or a recipient.
  const std::string link = MailtoLink("a@b.example", "#=j3k;\r\nA&cc=c@d\r\n");
  EXPECT_TRUE(link.ends_with("%21%0D%0A%23%3Dj3k%3B%0D%0AA%26cc%3Dc%40d%0D%0A")) << link;
  // Past the recipient only the subject and the body are parameters.
  EXPECT_EQ(std::count(link.begin(), link.end(), '&'), 1);
  EXPECT_EQ(std::count(link.begin(), link.end(), '?'), 1);
}

// A mailbox is one local part, one '@' and a domain. Empty parts, edge or doubled dots, spaces,
// commas, '%', '?', '&', CR LF and non-ASCII bytes are all refused.
TEST(MailProviders, AMailboxIsOneAddressWithoutAnythingThatWouldChangeTheLink) {
  for (const char* good : {"a@b.example", "pellix.vsz@pelda-level.example", "first_last+tag@x.y.z", "A1@B2"})
    EXPECT_TRUE(IsMailbox(good)) << good;
  for (const char* bad : {"", "a", "@b", "a@", "a@@b", "a@b@c", "a b@c", "a@b,c@d", "a@b?cc=x", "a@b&body=x",
                          "a%40b@c", ".a@b", "a.@b", "a..b@c", "a@b.", "a@-b#", "\xC3\xA9@b", "a@b\r\nBcc:c"})
    EXPECT_FALSE(IsMailbox(bad)) << bad;
}

// Keys carry the provider's number and may come in any order. The value starts after the first
// '=', so it may hold further '=' and ';'. The empty line is passed over.
const std::vector<std::string> kGoodSetting = {
    "cimzett1=a@b.example", "felirat1=a@b.example",     "tipp1=Első = szolgáltató;", "",
    "tipp2=Második",        "felirat2=Második címzett", "cimzett2=c@d.example"};

TEST(MailProviders, ReadsTheThreeTextsOfEachProviderInAnyOrder) {
  // The second argument is only the file name used in error messages.
  const MailProviders providers = ParseMailProviders(kGoodSetting, "szolgaltato.cfg");
  EXPECT_EQ(providers[0].recipient, "a@b.example");
  EXPECT_EQ(providers[0].caption, "a@b.example");
  EXPECT_EQ(providers[0].hint, "Első = szolgáltató;");
  EXPECT_EQ(providers[1].recipient, "c@d.example");
  EXPECT_EQ(providers[1].caption, "Második címzett");
  EXPECT_EQ(providers[1].hint, "Második");
}

TEST(MailProviders, ABrokenSettingIsAnErrorThatNamesTheFileAndTheFault) {
  const struct {
    std::vector<std::string> change; // replaces the first line whose key it shares, or is added
    const char* fault;
  } cases[] = {
      {{"cimzett1"}, "(a(z) 1. sor nem kulcs=érték alakú): "},
      {{"cimzett3=x@y"}, "(a(z) 1. sor: ismeretlen kulcs: cimzett3): "},
      {{"cimzett1=x@y", "cimzett1=x@y"}, "(a(z) 2. sor: másodszor szerepel benne: cimzett1): "},
      {{"cimzett1=x@y?cc=z@w"}, "(a cimzett1 nem egyetlen e-mail-cím): "},
      {{""}, "(hiányzik belőle: cimzett1): "},
  };
  // Each case's lines come first, followed by kGoodSetting without its first line, so cimzett1
  // comes only from the change. Line numbers in faults count from 1.
  for (const auto& c : cases) {
    std::vector<std::string> lines = c.change;
    lines.insert(lines.end(), kGoodSetting.begin() + 1, kGoodSetting.end());
    try {
      ParseMailProviders(lines, "/inst/szolgaltato.cfg");
      ADD_FAILURE() << c.fault;
    } catch (const Error& error) {
      // Every message is the fixed prefix, the fault in parentheses and then the path as passed.
      EXPECT_EQ(std::string(error.what()),
                std::string("Hibás a levelezési szolgáltatók fájlja ") + c.fault + "/inst/szolgaltato.cfg");
    }
  }
  // Dropping the last line removes cimzett2, the only key of provider 2 that is checked here.
  const std::vector<std::string> missing(kGoodSetting.begin(), kGoodSetting.end() - 1);
  try {
    ParseMailProviders(missing, "/inst/szolgaltato.cfg");
    ADD_FAILURE() << "a setting without cimzett2 was taken";
  } catch (const Error& error) {
    EXPECT_EQ(std::string(error.what()),
              "Hibás a levelezési szolgáltatók fájlja (hiányzik belőle: cimzett2): /inst/szolgaltato.cfg");
  }
}

TEST(MailProviders, TheFileMustBeARegularFileOfBoundedSize) {
  test::TempFolder folder;
  // A missing file is a FileError. A folder in its place and a 17 KiB file of empty lines are
  // refused as Error.
  EXPECT_THROW(ReadMailProviders(folder / "szolgaltato.cfg"), FileError);
  folder.MakeFolder("szolgaltato.cfg");
  EXPECT_THROW(ReadMailProviders(folder / "szolgaltato.cfg"), Error);
  folder.Write("big.cfg", std::string(17 * 1024, '\n'));
  EXPECT_THROW(ReadMailProviders(folder / "big.cfg"), Error);
}

// Every recipient in the shipped sample uses the reserved .example domain, and every hint is
// non-empty.
TEST(MailProviders, TheShippedSampleSettingIsValid) {
  const MailProviders providers =
      ReadMailProviders(std::string(PELLIX_SOURCE_DATA_DIR) + "/pellix_k/szolgaltato.cfg");
  for (const MailProvider& provider : providers) {
    EXPECT_TRUE(provider.recipient.ends_with(".example")) << provider.recipient;
    EXPECT_FALSE(provider.hint.empty());
  }
}

} // namespace
} // namespace pellix::client
