// The temporary files the game and its tools write before a file gets its name, and the
// clean-up of those a crash left behind.
#pragma once

#include "files/Descriptor.h"

#include <string>
#include <sys/types.h>

namespace tarvolin {

// True only for the names this program gives its temporary files: ".tarvolin-", a random
// tail of letters and digits, and ".partial". No player would choose one, so the clean-up
// can never take a player's file for one of ours.
bool IsTemporaryFileName(const std::string& name);

// A new file in a folder, locked for as long as it is open, that gets its final name only
// once it is written whole. Where the file system has unnamed files (O_TMPFILE) it has no
// name at all until then, so a crash leaves nothing behind; elsewhere it has a temporary
// name, which the next clean-up removes after a crash, and which is removed again here
// when the file never gets its final name.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& folder);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // False when no file could be made in the folder; error() then gives the errno.
    bool created() const { return file_.get() >= 0; }
    int error() const { return error_; }
    int fd() const { return file_.get(); }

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
    void CreateUnnamed();
    void CreateNamed();
    // Links the unnamed file to a fresh temporary name and returns the errno of a failure.
    int NameUnnamed();
    bool CopyAsNewFile(const std::string& target);

    std::string folder_;
    std::string path_;  // the temporary name, once the file has one
    Descriptor file_;
    int error_ = 0;
    bool unnamed_ = false;
    bool placed_ = false;
};

// The mode a new file asked for with `mode` gets under the process's umask; a temporary
// file is made private and given this mode before it gets its name.
mode_t ModeForNewFile(mode_t mode);

// Removes the temporary files of saves and copies that a crash or power cut cut short, in
// `folder` only. Only what this program could have left is removed: a regular file with a
// temporary file's name, one link, owned by this user and writable by them, that no running
// program holds locked. A clean-up that cannot remove something is not an error and reports
// nothing.
void RemoveLeftoverTemporaryFiles(const std::string& folder);

}  // namespace tarvolin
