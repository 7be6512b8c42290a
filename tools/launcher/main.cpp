// tarvolin-launcher: what the desktop menu runs. Gives the player a folder of their own,
// puts the sample word lists there, and starts the game in it, since the game keeps its
// settings and high scores in the folder it starts in.
#include "files/Errors.h"
#include "files/FileSystem.h"
#include "files/SystemCalls.h"
#include "game/Language.h"
#include "tools/launcher/PlayerFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The folder this program lies in; the game and the sample lists are found from it,
// so an installation works under any prefix.
std::string OwnFolder()
{
    std::vector<char> path(4096);
    const ssize_t n = tarvolin::System().ReadLink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0) return ".";
    return tarvolin::ParentFolder(std::string(path.data(), static_cast<std::size_t>(n)));
}

const char* HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0') return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : nullptr;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Before anything can write: under a file-size limit, a message to standard error
    // redirected to a file would raise the signal, whose default ends the launcher. The game
    // started from here inherits the setting.
    using namespace tarvolin;
    IgnoreFileSizeSignal();
    const std::string own = OwnFolder();
    const std::string game = JoinPath(own, TARVOLIN_GAME_FROM_LAUNCHER);
    const std::string folder = PlayerFolder(std::getenv("XDG_DATA_HOME"), HomeFolder());
    if (folder.empty()) {
        std::fprintf(stderr, "tarvolin-launcher: no home folder to keep the game's files in\n");
        return EXIT_FAILURE;
    }
    try {
        MakeFolders(folder);
        // A list that cannot be copied is no reason not to play: say so and go on.
        // The English lists, and those in the player's language.
        const std::string language = ChooseLanguage([](const char* name) { return std::getenv(name); });
        const std::string samples = JoinPath(own, TARVOLIN_SAMPLES_FROM_LAUNCHER);
        for (const std::string& problem : CopyMissingSampleLists(samples, folder, language).problems)
            std::fprintf(stderr, "tarvolin-launcher: cannot copy the sample list %s\n", problem.c_str());
        ChangeDirectory(folder);
    } catch (const IoError& error) {
        std::fprintf(stderr, "tarvolin-launcher: %s: %s\n", folder.c_str(), error.what());
        return EXIT_FAILURE;
    }
    // Arguments go on to the game, so "--version" through the launcher answers too.
    std::vector<char*> arguments(argv, argv + argc);
    arguments[0] = const_cast<char*>(game.c_str());
    arguments.push_back(nullptr);
    execv(game.c_str(), arguments.data());
    std::fprintf(stderr, "tarvolin-launcher: cannot start %s: %s\n", game.c_str(), std::strerror(errno));
    return EXIT_FAILURE;
}
