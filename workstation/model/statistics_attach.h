#pragma once
// The user statistics files of stat/: the open examination's dated line
// attached to an existing file or to a new one, a new file with the undated
// header, and the group attach of archived records with its two checks.

#include "workstation/model/session.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pellix {

// Shown instead of writing when a typed name is not a plain name inside stat/.
inline constexpr const char* kStatisticsNameRefused =
    "Ilyen nevű statisztikai fájl nem lehet: a név nem tartalmazhat „/” jelet, „..” jelsort és "
    "vezérlőkaraktert.";

// stat/ + name when name is a plain name; otherwise nothing, after the
// refusal message.
std::optional<std::string> StatisticsFilePath(const Session& session, std::string_view name);

// Shown instead of attaching while the open examination has no answers.
inline constexpr const char* kNothingToAttach =
    "A vizsgálatnak még nincs egyetlen válasza sem, így nincs eredmény, amelyet csatolni lehetne.";

// The open examination's dated line (its scores as last computed, nothing
// scored again) appended to the statistics file at path; the result says
// whether it was. Nothing is written, after a message, while the examination
// has no answers (kNothingToAttach: a new examination's scores are not
// computed) or when a line of the file already begins with its code ("ilyen
// már van a célfájlban: " + code). With newFile (a name typed for a new
// file), the dated header goes before the line when the file is missing or
// empty; a file of that name that holds lines already is taken as it is.
// Throws FileError.
bool AttachOpenExamination(const Session& session, const std::string& path, bool newFile);

// The state of the new-file dialog's button (its Tag): no name given yet, a
// file of that name exists, or the file can be created.
enum class NewFileState { NoName = 0, Exists = 1, Create = 2 };
// The state for a typed name: NoName when it is empty, Exists when
// stat/<name>.dat exists (a name that is not plain names no file of stat/).
NewFileState NewStatisticsFileState(const Session& session, std::string_view name);
// Creates stat/<name>.dat holding only the undated header and gives the
// name the group attach's target takes (name + ".dat"); nothing when the name
// is empty, and nothing after the refusal message when it is not plain.
// Throws FileError.
std::optional<std::string> CreateUndatedStatisticsFile(const Session& session, const std::string& name);

// The group attach's target, stat/ + the typed file name, when that file
// exists; otherwise nothing, after "Nem jelölt ki DAT-fájlt a csatolás
// céljaként!" (also for an empty name: no target chosen) or the refusal of a
// name that is not plain.
std::optional<std::string> GroupAttachTarget(const Session& session, std::string_view name);

// The check of the selected sources ("?"): the code (file name up to its first
// ".") of the first source whose code already begins a line of target.
// Throws FileError when target cannot be read.
std::optional<std::string> FirstSourceInTarget(const std::vector<std::string>& sourceNames,
                                               const std::string& target);
// The check of the list ("ellenőrzés"): the first file name (without its
// folder) that two entries share, compared exactly.
std::optional<std::string> FirstRepeatedFileName(const std::vector<std::string>& paths);
// ">>": each path goes to the end of list unless the list holds it already.
void AddNewPaths(std::vector<std::string>& list, const std::vector<std::string>& paths);

// The attach ("&csatol"): each record loaded in order (no dialog, scored
// against the current norm standard), then the undated lines of all of them
// appended to target at once, after the batch's own files (stat/_sum.dat,
// jub.out, the current-work files) are written; the last record stays open.
// A record whose scoring failed gets no line (LoadRecordsInBatch). A record
// that cannot be read, or a batch file that cannot be written, throws its
// error before anything is appended; a failed append leaves target as it
// was. So a failed run never invites a retry that doubles lines.
void AttachRecords(Session& session, const std::string& target, const std::vector<std::string>& records);

} // namespace pellix
