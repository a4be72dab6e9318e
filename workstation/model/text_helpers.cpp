/*
 * Cuts settings lines and paths at ASCII separators: the first "=" or ".", the last "=" and ";",
 * or the last "/".
 */
#include "workstation/model/text_helpers.h"

namespace pellix {
namespace {

std::string TextBefore(std::string_view text, char separator) {
  const auto pos = text.find(separator);
  return std::string(pos == std::string_view::npos ? text : text.substr(0, pos));
}

} // namespace

std::string TextBeforeEq(std::string_view text) { return TextBefore(text, '='); }

std::string TextBeforeDot(std::string_view text) { return TextBefore(text, '.'); }

std::string CfgValue(std::string_view text) {
  // Positions counted from 1 as the separators' places; a missing one is 0.
  const auto last = [&](char c) {
    const auto pos = text.rfind(c);
    return pos == std::string_view::npos ? std::size_t{0} : pos + 1;
  };
  const std::size_t eq = last('=');
  const std::size_t semicolon = last(';');
  // Both positions count from 1. With "k=v;", eq is 2 and semicolon is 4, so the check passes and
  // substr(2, 1) gives "v"; "k=;" gives 3 < 4 and an empty result.
  if (semicolon < eq + 2)
    return {};
  // Characters eq + 1 .. semicolon - 1, i.e. from index eq on.
  return std::string(text.substr(eq, semicolon - 1 - eq));
}

std::string ExtractDirPart(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

// Without a "/", npos + 1 wraps to 0, so the whole path is kept.
std::string ExtractFileName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

} // namespace pellix
