#pragma once
// File access of the system: raw bytes, Windows-1250 text lines with CR LF,
// safe replacement through a temporary file, appends, and the look-up of an
// existing file without regard to letter case. Failures throw FileError.

#include <string>
#include <string_view>
#include <vector>

namespace pellix {

// The name of an existing file or folder that matches path when letter case is
// ignored (in every component); the name on disk wins. When nothing matches,
// path itself is returned, so a new file gets the name as given.
std::string ResolvePath(const std::string& path);

bool FileExists(const std::string& path);      // a regular file, case ignored
bool DirectoryExists(const std::string& path); // case ignored

std::string ReadFileBytes(const std::string& path);
// Whether a replacement reaches the disk before it takes the old file's
// place: records, statistics files and settings do (the default); scratch
// copies that the program writes again from what it holds (jub.out, the
// current-work files after a batch, the export list) need not wait for it.
enum class Durability { Synced, Scratch };
// Writes bytes to a temporary file in the same folder, then renames it over
// path: a failure leaves the old file whole. An existing file without write
// permission (by its mode bits, for root too) is refused with "File access
// denied" and left as it was; otherwise the new file keeps the old one's mode.
void ReplaceFileBytes(const std::string& path, std::string_view bytes,
                      Durability durability = Durability::Synced);
// Appends bytes; the file is created when missing. A write-protected file is
// refused as above.
void AppendFileBytes(const std::string& path, std::string_view bytes);
void DeleteFile(const std::string& path);
void RenameFile(const std::string& from, const std::string& to);

// Lines of a text: CR LF, a lone CR and a lone LF each end a line.
std::vector<std::string> SplitLines(std::string_view text);
// Every line followed by CR LF.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

// Whole text files, decoded from / encoded to Windows-1250 (UTF-8 in memory).
std::string ReadTextFile(const std::string& path);
void ReplaceTextFile(const std::string& path, std::string_view utf8,
                     Durability durability = Durability::Synced);
std::vector<std::string> ReadTextLines(const std::string& path);
void WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                    Durability durability = Durability::Synced);
// Appends text to a file that is created when missing.
void AppendToFile(const std::string& path, std::string_view utf8);

} // namespace pellix
