// Path names as text, without touching the disk.
#include "files/Paths.h"

namespace tarvolin {

std::string ParentFolder(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // For "/a" the cut below would leave an empty string, not the root.
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (!name.empty() && name.front() == '/') return name;
    // Adding a slash to an empty folder would turn a relative name into an absolute one.
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

}  // namespace tarvolin
