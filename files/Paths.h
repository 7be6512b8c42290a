// Path names as text: the folder holding a file, and a name inside a folder.
#pragma once

#include <string>

namespace tarvolin {

// The folder holding `path`: "." for a bare name, "/" for a name in the root.
std::string ParentFolder(const std::string& path);
// `name` inside `folder`; a name that is already absolute is returned as it is.
std::string JoinPath(const std::string& folder, const std::string& name);

}  // namespace tarvolin
