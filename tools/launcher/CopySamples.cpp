// tarvolin-copy-samples FROM TO: what `make run` gives its play folder, the sample lists the
// launcher would copy for this player (the English ones and those in the player's language),
// each only when the folder lacks it. Built for the build tree only, never installed.
#include "game/Language.h"
#include "tools/launcher/PlayerFolder.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[])
{
    using namespace tarvolin;
    if (argc != 3) {
        std::fprintf(stderr, "Usage: tarvolin-copy-samples FROM TO\n");
        return EXIT_FAILURE;
    }
    const std::string language = ChooseLanguage([](const char* name) { return std::getenv(name); });
    const SampleListCopy copy = CopyMissingSampleLists(argv[1], argv[2], language);
    for (const std::string& problem : copy.problems)
        std::fprintf(stderr, "tarvolin-copy-samples: cannot copy the sample list %s\n", problem.c_str());
    return copy.problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
