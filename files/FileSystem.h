// The few file-system operations the game needs, with failures as IoError.
#pragma once

#include "files/Paths.h"

#include <string>

namespace tarvolin {

std::string CurrentDirectory();
void ChangeDirectory(const std::string& path);
// True for an existing file that is not a folder.
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
// True when the path names anything at all.
bool PathExists(const std::string& path);

}  // namespace tarvolin
