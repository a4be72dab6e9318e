#pragma once
// File access of the system: raw bytes, Windows-1250 text lines with CR LF,
// safe replacement through a temporary file, appends, and the look-up of an
// existing file without regard to letter case. Failures throw FileError.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pellix {

// The name of an existing file or folder that matches path when letter case is
// ignored (in every component); the name on disk wins. When nothing matches,
// path itself is returned, so a new file gets the name as given.
std::string ResolvePath(const std::string& path);

// Whether name can only ever be one file of the folder it is put in: not
// empty, not "." or "..", and none of the characters a file name of the
// other platform cannot hold either (\ / : * ? " < > |) nor a control
// character.
bool IsPlainFileName(std::string_view name);

bool FileExists(const std::string& path);      // a regular file, case ignored
bool DirectoryExists(const std::string& path); // case ignored

// How much a reader takes in. Files of the program are small; a bound keeps a
// huge or endless file (a link to a device, a forged record) from filling the
// memory. why says what the kind of file holds, for the message.
struct ReadLimit {
  std::size_t maxBytes;
  const char* why;
};
inline constexpr ReadLimit kAnyFileLimit{64u << 20, "a program egy fájljából legfeljebb 64 MB-ot olvas"};
// A record is a few kilobytes; its notebook may grow by collections, far
// below this. The record writer holds the same bound, so that a record the
// program writes, it can read again.
inline constexpr ReadLimit kRecordFileLimit{16u << 20,
                                            "egy jegyzőkönyvből legfeljebb 16 MB-ot olvas a program"};
inline constexpr ReadLimit kDataFileLimit{
    1u << 20, "egy adatfájl néhány kilobájtos, legfeljebb 1 MB-ot olvas belőle a program"};

// The readers open only regular files (anything else, a folder, a pipe or a
// device, is refused with "File access denied" and never waited for) and
// refuse a file larger than the limit with "File too large". Without a limit,
// kAnyFileLimit holds.
std::string ReadFileBytes(const std::string& path);
std::string ReadFileBytes(const std::string& path, const ReadLimit& limit);
// Whether a replacement reaches the disk before it takes the old file's
// place, and its folder's entry after it: records, statistics files and
// settings do (the default); scratch
// copies that the program writes again from what it holds (jub.out, the
// current-work files after a batch, the export list) need not wait for it.
enum class Durability { Synced, Scratch };
// Writes bytes to a temporary file in the same folder, then renames it over
// path: a failure leaves the old file whole. An existing file without write
// permission (by its mode bits, for root too) is refused with "File access
// denied" and left as it was, and so is anything at path that is no regular
// file: a symbolic link (a write never follows one out of its folder), a
// pipe, a device, a folder. Otherwise the new file keeps the old one's mode.
void ReplaceFileBytes(const std::string& path, std::string_view bytes,
                      Durability durability = Durability::Synced);
// A save writes a temporary file named ".pellix-save-<process id>-XXXXXX"
// beside its target. A kill or a crash during the save leaves it behind: it
// holds a whole copy of the data. Removes from folder (and the folders below
// it, when recursive) the temporary files of this program that no running
// process owns: those of a process that is gone, and those of the earlier
// form ".pellix-XXXXXX", which named no process. What cannot be removed
// stays; nothing else is touched. Every replacement does this in its folder.
void RemoveStaleTemporaryFiles(const std::string& folder, bool recursive = false);

// Appends bytes; the file is created when missing. A write-protected file is
// refused as above, and so is anything but a regular file. A synced append
// (statistics files) is old or whole at every instant, also when the program
// is killed or the power fails: the old bytes and the new ones are written to
// a temporary file as a replacement is, which reaches the disk and is renamed
// over the file (keeping its mode); a failure leaves the old file untouched.
// Two programs appending to one file take turns, so neither append is lost.
// A scratch append (the notebook's current-work file, written text by text)
// appends in place and need not reach the disk: a write that fails part-way
// (a full disk) cuts the file back to its old length (a file the append
// created is removed) before the error is thrown.
void AppendFileBytes(const std::string& path, std::string_view bytes,
                     Durability durability = Durability::Synced);
void DeleteFile(const std::string& path);
void RenameFile(const std::string& from, const std::string& to);

// The names of folder's entries (never "." or "..") that wanted accepts and
// that are regular files or folders as asked, in the folder's own order. A
// link counts by what it leads to: a folder, else a file (as the toolkit's
// file lists count a link to a device); a link that leads nowhere, and a
// device, pipe or socket itself, is neither. The folder is read in one pass: only a name that
// wanted accepts and whose kind the folder does not tell (a link, a file
// system that tells no kinds) is looked up, so a folder of thousands of
// records costs no look-up a record. A folder that cannot be read has none.
enum class EntryKind { File, Folder };
std::vector<std::string> FolderEntries(const std::string& folder, EntryKind kind,
                                       const std::function<bool(std::string_view name)>& wanted);

// Lines of a text: CR LF, a lone CR and a lone LF each end a line.
std::vector<std::string> SplitLines(std::string_view text);
// Every line followed by CR LF.
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

// Whole text files, decoded from / encoded to Windows-1250 (UTF-8 in memory).
std::string ReadTextFile(const std::string& path);
std::string ReadTextFile(const std::string& path, const ReadLimit& limit);
void ReplaceTextFile(const std::string& path, std::string_view utf8,
                     Durability durability = Durability::Synced);
std::vector<std::string> ReadTextLines(const std::string& path);
std::vector<std::string> ReadTextLines(const std::string& path, const ReadLimit& limit);
void WriteTextLines(const std::string& path, const std::vector<std::string>& lines,
                    Durability durability = Durability::Synced);
// Appends text to a file that is created when missing.
void AppendToFile(const std::string& path, std::string_view utf8, Durability durability = Durability::Synced);

} // namespace pellix
