#pragma once
// The program password: one to nine digits that guard the main window and the
// examined person's exit from the answer window. It is stored in line 20 of
// standard.dat, from character 21 on, in one of two forms:
//   older form:   a digit n, then the n digits of the password in the clear;
//   current form: libsodium's crypto_pwhash_str text (Argon2id with a random
//                 salt), which begins with "$".
// The password change always writes the current form; the password itself is
// never written anywhere.

#include <string>
#include <string_view>
#include <vector>

namespace pellix {

class StoredPassword {
public:
  enum class Form { None, Digits, Hash };

  // Nothing loaded: no text matches.
  StoredPassword() = default;
  static StoredPassword FromDigits(std::string digits);
  static StoredPassword FromHash(std::string hash);

  Form form() const { return form_; }
  bool IsLoaded() const { return form_ != Form::None; }
  // What line 20 holds from character 21 on for the current form.
  const std::string& Hash() const;

  // True when text is the password. The current form only hashes a text that
  // could be a password at all (6 to 9 digits), so that checking every change
  // of a field stays cheap.
  bool Matches(std::string_view text) const;

private:
  Form form_ = Form::None;
  std::string stored_;
};

// How much work a new hash costs. The program always uses Interactive
// (libsodium's interactive limits); Minimum makes the same form of text
// faster and exists for tests that hash many passwords.
enum class HashCost { Interactive, Minimum };

// The current form of a new password.
StoredPassword HashPassword(std::string_view password, HashCost cost = HashCost::Interactive);

// Every character a decimal digit (also for the empty text).
bool AllDigits(std::string_view text);
// A new password: digits only, at least 6 and at most 9 of them.
bool IsValidNewPassword(std::string_view text);

// The file of the program folder that holds the password.
inline constexpr const char* kPasswordFile = "standard.dat";
// The line of standard.dat that holds the password (1-based) and the
// characters of it before the password entry.
inline constexpr std::size_t kPasswordLineNumber = 20;
inline constexpr std::size_t kPasswordLinePrefix = 20;

// The limits of a stored hash that a login works out: at most those the
// program writes (libsodium's interactive limits: 2 passes over 64 MiB), and
// one lane. A hash whose text asks for more (a forged line 20 could ask for
// hours or a gigabyte) is no valid entry.
inline constexpr unsigned long long kMaxHashPasses = 2;
inline constexpr unsigned long long kMaxHashMemoryKiB = 64 * 1024;
inline constexpr unsigned long long kMinHashMemoryKiB = 8;

// Reads the password entry of a line 20 (either form). Throws Error when the
// line has no character 21, the entry is of neither form, the older form
// holds no digits, or a hash asks for more than the limits above; file names
// the file in the message.
StoredPassword ParsePasswordLine(const std::string& line, const std::string& file);
// Reads standard.dat's line 20. Throws FileError when the file cannot be
// read and Error when it has fewer than 20 lines or no valid entry.
StoredPassword LoadProgramPassword(const std::string& standardDatPath);

// The rules of the password change: the old password matches, the new one is
// valid and the confirmation equals it exactly.
bool PasswordChangeAllowed(const StoredPassword& current, std::string_view oldPassword,
                           std::string_view newPassword, std::string_view confirmation);

// Rebuilds line 20 of the lines of standard.dat from its characters 1 to 20
// (a shorter line is filled up with blanks) and the current form of the new
// password; every other line stays as it is. Throws Error when there are
// fewer than 20 lines; file names the file in the message.
void SetPasswordLine(std::vector<std::string>& lines, const StoredPassword& newPassword,
                     const std::string& file);

} // namespace pellix
