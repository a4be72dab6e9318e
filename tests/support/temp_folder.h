#pragma once
// A fresh folder below the system's temporary folder, removed at the end.

#include <map>
#include <string>
#include <string_view>

namespace pellix::test {

class TempFolder {
public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // The folder, with a trailing "/".
  const std::string& path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + std::string(name); }

  // Writes bytes to a file below the folder (creating sub-folders).
  void Write(std::string_view name, std::string_view bytes) const;
  std::string Read(std::string_view name) const;
  bool Exists(std::string_view name) const;
  void MakeFolder(std::string_view name) const;
  // Copies a folder tree (e.g. the shipped data) into the folder.
  void CopyFrom(const std::string& source, std::string_view name = {}) const;
  // Every file below the folder, by its path relative to the folder, with its
  // bytes: compare two of them to show that nothing was written.
  std::map<std::string, std::string> Files() const;

private:
  std::string path_;
};

} // namespace pellix::test
