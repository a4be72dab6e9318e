/*
 * Finds the installation folders: a non-empty environment variable wins, otherwise a named folder
 * under the home folder is used, and every result passes through WithTrailingSlash so that callers
 * can append file names directly.
 */
#include "platform/text/folders.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace pellix {
namespace {

// An empty HOME counts as unset; the password database comes next, and "/" is the last resort, so
// some folder is always returned.
std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home)
    return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
    return pw->pw_dir;
  return "/";
}

std::string FolderFromEnv(const char* variable, const char* underHome) {
  if (const char* value = std::getenv(variable); value && *value)
    return WithTrailingSlash(value);
  return WithTrailingSlash(WithTrailingSlash(HomeFolder()) + underHome);
}

} // namespace

std::string WithTrailingSlash(std::string folder) {
  if (folder.empty())
    return folder;
  // "a//" becomes "a/", while "///" shrinks to "/" and gets no second slash.
  while (folder.size() > 1 && folder.back() == '/')
    folder.pop_back();
  if (folder != "/")
    folder += '/';
  return folder;
}

std::string DefaultProgramFolder() { return FolderFromEnv("PELLIX_FOLDER", "pellix"); }
std::string DefaultClientFolder() { return FolderFromEnv("PELLIX_K_FOLDER", "pellix_k"); }
std::string DefaultHeaderFolder() { return FolderFromEnv("PELLIX_HEADER_FOLDER", "harnwick"); }

} // namespace pellix
