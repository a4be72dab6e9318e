#pragma once
// The installation folders, each with a trailing "/".

#include <string>

namespace pellix {

// PELLIX_FOLDER, else ~/pellix/: the examiner program's folder.
std::string DefaultProgramFolder();
// PELLIX_K_FOLDER, else ~/pellix_k/: the client program's folder.
std::string DefaultClientFolder();
// PELLIX_HEADER_FOLDER, else ~/harnwick/: the header picture and examinee pictures.
std::string DefaultHeaderFolder();

// Folder name with exactly one trailing "/" (empty stays empty).
std::string WithTrailingSlash(std::string folder);

} // namespace pellix
