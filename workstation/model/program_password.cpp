#include "workstation/model/program_password.h"

#include "platform/text/errors.h"
#include "platform/text/files.h"
#include "platform/text/utf8.h"

#include <sodium.h>

#include <charconv>

namespace pellix {
namespace {

constexpr std::string_view kHashPrefix = crypto_pwhash_argon2id_STRPREFIX; // "$argon2id$"
constexpr std::size_t kMinPasswordDigits = 6;
constexpr std::size_t kMaxPasswordDigits = 9;

void InitSodium() {
  // The function-local static runs sodium_init once, even across threads; a failed start is
  // remembered, so every later call throws as well.
  static const bool ready = sodium_init() >= 0;
  if (!ready)
    throw Error("A jelszókezelő programkönyvtár nem indítható el.");
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

Error BadPasswordFile(const std::string& file, const std::string& what) {
  return Error("Hibás a jelszófájl (" + what + "): " + file);
}

// Reads the decimal number that text begins with, and moves past it.
bool ReadNumber(std::string_view& text, unsigned long long& value) {
  // from_chars takes no leading blank or '+'; a value too large for the type gives
  // result_out_of_range, and no digits at all leave end at the start, so both return false.
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end == text.data())
    return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

bool Skip(std::string_view& text, std::string_view expected) {
  if (text.substr(0, expected.size()) != expected)
    return false;
  text.remove_prefix(expected.size());
  return true;
}

// A hash costs what its text says: only the kind the program writes, with
// limits no higher than the program's own, is worked out at a login.
bool HashWithinOwnLimits(std::string_view hash) {
  unsigned long long memoryKiB = 0;
  unsigned long long passes = 0;
  unsigned long long lanes = 0;
  // The fields must come in exactly this order and version: "$argon2id$v=19$m=65536,t=2,p=1$…"
  // passes, with m equal to 64 * 1024, t 2 and p 1, while "m=131072" or "p=2" fails.
  if (!Skip(hash, kHashPrefix) || !Skip(hash, "v=19$m=") || !ReadNumber(hash, memoryKiB) ||
      !Skip(hash, ",t=") || !ReadNumber(hash, passes) || !Skip(hash, ",p=") || !ReadNumber(hash, lanes) ||
      !Skip(hash, "$"))
    return false;
  return memoryKiB >= kMinHashMemoryKiB && memoryKiB <= kMaxHashMemoryKiB && passes >= 1 &&
         passes <= kMaxHashPasses && lanes == 1;
}

} // namespace

StoredPassword StoredPassword::FromDigits(std::string digits) {
  StoredPassword password;
  password.form_ = Form::Digits;
  password.stored_ = std::move(digits);
  return password;
}

StoredPassword StoredPassword::FromHash(std::string hash) {
  StoredPassword password;
  password.form_ = Form::Hash;
  password.stored_ = std::move(hash);
  return password;
}

const std::string& StoredPassword::Hash() const {
  static const std::string none;
  return form_ == Form::Hash ? stored_ : none;
}

bool StoredPassword::Matches(std::string_view text) const {
  switch (form_) {
  case Form::None:
    return false;
  case Form::Digits:
    // The length test comes first because sodium_memcmp compares equal-length buffers; its time
    // does not depend on where the bytes differ.
    return text.size() == stored_.size() && sodium_memcmp(text.data(), stored_.data(), text.size()) == 0;
  case Form::Hash:
    // Only 6 to 9 digits reach the costly Argon2id verify, so each keystroke of a field stays
    // cheap.
    if (!IsValidNewPassword(text))
      return false;
    InitSodium();
    return crypto_pwhash_str_verify(stored_.c_str(), text.data(), text.size()) == 0;
  }
  return false;
}

StoredPassword HashPassword(std::string_view password, HashCost cost) {
  InitSodium();
  const bool interactive = cost == HashCost::Interactive;
  // crypto_pwhash_str writes NUL-terminated text into this buffer, and FromHash takes it up to the
  // NUL.
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, password.data(), password.size(),
                        interactive ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN,
                        interactive ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN) != 0)
    throw Error("Nincs elég memória a jelszó lenyomatának elkészítéséhez.");
  return StoredPassword::FromHash(out);
}

bool AllDigits(std::string_view text) {
  for (char c : text)
    if (!IsDigit(c))
      return false;
  return true;
}

bool IsValidNewPassword(std::string_view text) {
  // The empty text counts as all digits but fails the length test.
  return AllDigits(text) && text.size() >= kMinPasswordDigits && text.size() <= kMaxPasswordDigits;
}

StoredPassword ParsePasswordLine(const std::string& line, const std::string& file) {
  if (CharCount(line) <= kPasswordLinePrefix)
    throw BadPasswordFile(file, "a 20. sorában nincs 21. karakter");
  const std::string entry = CharSub(line, kPasswordLinePrefix);
  if (IsDigit(entry[0])) {
    // A single leading digit gives the length, so 1 to 9: for the entry "41234…", count is 4 and
    // the password is "1234".
    const auto count = static_cast<std::size_t>(entry[0] - '0');
    if (count == 0)
      throw BadPasswordFile(file, "a 20. sorában 0 jegyű a jelszó");
    return StoredPassword::FromDigits(CharSub(entry, 1, count));
  }
  // A text at least crypto_pwhash_STRBYTES long cannot be one that crypto_pwhash_str wrote.
  if (entry.compare(0, kHashPrefix.size(), kHashPrefix) != 0 || entry.size() >= crypto_pwhash_STRBYTES)
    throw BadPasswordFile(file, "a 20. sorában ismeretlen a jelszó alakja");
  if (!HashWithinOwnLimits(entry))
    throw BadPasswordFile(file, "a 20. sorában a jelszó lenyomata túllépi a program által írt határokat");
  return StoredPassword::FromHash(entry);
}

StoredPassword LoadProgramPassword(const std::string& standardDatPath) {
  const std::vector<std::string> lines = ReadTextLines(standardDatPath, kDataFileLimit);
  if (lines.size() < kPasswordLineNumber)
    throw BadPasswordFile(standardDatPath, "20-nál kevesebb sora van");
  return ParsePasswordLine(lines[kPasswordLineNumber - 1], standardDatPath);
}

bool PasswordChangeAllowed(const StoredPassword& current, std::string_view oldPassword,
                           std::string_view newPassword, std::string_view confirmation) {
  // The cheap rules first: the old password is hashed only when the rest holds.
  return IsValidNewPassword(newPassword) && confirmation == newPassword && current.Matches(oldPassword);
}

void SetPasswordLine(std::vector<std::string>& lines, const StoredPassword& newPassword,
                     const std::string& file) {
  if (lines.size() < kPasswordLineNumber)
    throw BadPasswordFile(file, "20-nál kevesebb sora van");
  std::string& line = lines[kPasswordLineNumber - 1];
  std::string prefix = CharSub(line, 0, kPasswordLinePrefix);
  // Counts are in characters, not bytes: a line of 12 characters keeps them and gains 8 blanks, so
  // the entry always starts at character 21.
  prefix.append(kPasswordLinePrefix - CharCount(prefix), ' ');
  line = prefix + newPassword.Hash();
}

} // namespace pellix
