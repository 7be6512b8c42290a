// The temporary files the game and its tools write before a file gets its name, and the
// clean-up of those a crash left behind.
#pragma once

#include "files/Descriptor.h"

#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace tarvolin {

// True only for the names this program gives its temporary files: ".tarvolin-", a random
// tail of 24 letters and digits, and ".partial". No player would choose one, so the clean-up
// can never take a player's file for one of ours.
bool IsTemporaryFileName(const std::string& name);

// A new file in a folder, under such a name, that gets its final name only once it is
// written whole. It is made exclusively and locked for as long as it is open, so another
// game's clean-up leaves it alone; where the file system refuses locks it goes on unlocked.
// A lock or status check that fails otherwise removes the file at once, and a file that never
// gets its final name is removed when this ends, so only a crash leaves one, which the next
// clean-up removes.
class TemporaryFile {
public:
    // `mode` is asked for at creation, under the umask: a file that replaces another is made
    // private (0600) and given that file's mode once it is ours alone.
    explicit TemporaryFile(const std::string& folder, mode_t mode = 0600);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // False when no file could be made in the folder; error() then gives the errno.
    bool created() const { return file_.get() >= 0; }
    int error() const { return error_; }
    int fd() const { return file_.get(); }
    // The file's status as it was made: its mode, owner and group.
    const struct stat& status() const { return status_; }

    // Puts the file in place of `target` at once, replacing what is there. Throws IoError.
    void RenameOnto(const std::string& target);
    // Gives the file the name `target` only if nothing has it yet, and removes its temporary
    // name: by a link; where links are refused, by a rename that never replaces; where that is
    // refused too (SMB), by a copy of its bytes into a file newly made under `target`, removed
    // again if the copy fails. False when the name is taken, and the file is then dropped.
    // Throws IoError for any other failure.
    bool LinkAs(const std::string& target);
    void Close(const std::string& target) { file_.Close(target); }

private:
    // The last way of LinkAs, where a name can be neither linked nor renamed without replacing.
    bool CopyAsNewFile(const std::string& target);

    std::string path_;  // the temporary name
    Descriptor file_;
    struct stat status_ {};
    int error_ = 0;
    bool placed_ = false;
};

// The mode a new file asked for with `mode` gets under the process's umask.
mode_t ModeForNewFile(mode_t mode);

// Removes from `folder` each file with a temporary file's name that no running program holds
// locked and that `removable` accepts, handed its path and status while it is open and locked.
using TemporaryFileRemovable = std::function<bool(const std::string& path, const struct stat& held)>;
void RemoveFreeTemporaryFiles(const std::string& folder, const TemporaryFileRemovable& removable);

// Removes the temporary files of saves and copies that a crash or power cut cut short, in
// `folder` only. Only what this program could have left is removed: a regular file with a
// temporary file's name, one link, owned by this user and writable by them, that no running
// program holds locked (where the file system refuses locks, that cannot be known, and the
// file stays). A clean-up that cannot remove something is not an error and reports nothing.
void RemoveLeftoverTemporaryFiles(const std::string& folder);

}  // namespace tarvolin
