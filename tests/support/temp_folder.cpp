/*
 * Creates a uniquely named folder under the system temporary folder with mkdtemp and removes its
 * whole tree in the destructor, ignoring errors there. Every method takes names relative to path_,
 * which ends in "/", so names are joined by plain concatenation. Writes and copies create missing
 * parent folders. Files reads the whole tree back into a map for before-and-after comparisons.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace pellix::test {

TempFolder::TempFolder() {
  // mkdtemp replaces the trailing six X's in place, so pattern must be a writable buffer of
  // exactly that shape.
  std::string pattern = (fs::temp_directory_path() / "pellix-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data()))
    throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern + "/";
}

// The error_code overload keeps a failed removal from throwing out of the destructor.
TempFolder::~TempFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void TempFolder::Write(std::string_view name, std::string_view bytes) const {
  const fs::path file = path_ + std::string(name);
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Checked after the write, so a failed open or a short write both throw with the file's name.
  if (!out)
    throw std::runtime_error("cannot write " + file.string());
}

std::string TempFolder::Read(std::string_view name) const {
  std::ifstream in(path_ + std::string(name), std::ios::binary);
  if (!in)
    throw std::runtime_error("cannot read " + path_ + std::string(name));
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool TempFolder::Exists(std::string_view name) const { return fs::exists(path_ + std::string(name)); }

void TempFolder::MakeFolder(std::string_view name) const {
  fs::create_directories(path_ + std::string(name));
}

void TempFolder::CopyFrom(const std::string& source, std::string_view name) const {
  const fs::path target = path_ + std::string(name);
  // The target is created first so that the copied tree lands inside it; with an empty name the
  // tree is copied straight into the folder itself, overwriting files of the same name.
  fs::create_directories(target);
  fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

std::map<std::string, std::string> TempFolder::Files() const {
  std::map<std::string, std::string> files;
  // Only regular files are read, so an empty folder leaves no trace in the map.
  for (const auto& entry : fs::recursive_directory_iterator(path_))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), path_).string()] = Read(fs::relative(entry.path(), path_).string());
  return files;
}

} // namespace pellix::test
