#pragma once
// The settings file standard.cfg of the program folder: one line,
// "standard=1980;" or "standard=2000;". Only the first line is read; the key
// must be "standard" exactly (letter case counts). The program always writes
// the file as one of the two lines.

#include <optional>
#include <string>

namespace pellix {

inline constexpr const char* kNormStandardFile = "standard.cfg";
inline constexpr const char* kWrongStandardCfgMessage =
    "Hibás standard.cfg fájl. A 2000-s standard szerint történik a kiértékelés";

// The value of the file's first line when its key is "standard"; nullopt for
// a wrong key or a file without lines. Throws FileError when it cannot be read.
std::optional<std::string> ReadNormStandard(const std::string& path);

// Writes the file as its one line: "standard=1980;" when is1980, else
// "standard=2000;".
void WriteNormStandard(const std::string& path, bool is1980);

// The start-up step: reads the program folder's standard.cfg into
// NormStandard. A missing file is written as "standard=2000;" in silence; a
// wrong one shows the message and is written the same way. NormStandard stays
// empty in both cases.
void LoadNormStandardAtStart(const std::string& programFolder, std::string& normStandard);

} // namespace pellix
