// The few file-system operations the game needs, with failures as IoError.
#pragma once

#include <string>

namespace tarvolin {

std::string CurrentDirectory();
void ChangeDirectory(const std::string& path);
// True for an existing file that is not a folder.
bool FileExists(const std::string& path);
// The folder holding `path`: "." for a bare name, "/" for a name in the root.
std::string ParentFolder(const std::string& path);
bool FolderExists(const std::string& path);
// `name` inside `folder`; a name that is already absolute is returned as it is.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace tarvolin
