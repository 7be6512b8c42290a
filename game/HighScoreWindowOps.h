// The operations through which the game's events drive the high-score window.
#pragma once

#include "files/HighScores.h"
#include "game/ErrorReporter.h"
#include "game/News.h"

#include <string>

namespace tarvolin {

class HighScoreWindowOps : public ErrorReporter {
public:
    virtual void SetTitle(const PlayerText& title) = 0;
    virtual void SetButtonCaption(const PlayerText& caption) = 0;
    // Shows the rows of the table under the window's own headers and rank labels.
    virtual void ShowTable(const HighScoreTable& table) = 0;
    // Tells a screen reader, for the next showing, what the table means to the player.
    virtual void Announce(const News& news) = 0;
    // Shows the window modally until it closes; each showing runs HighScoreWindowShown.
    virtual void ShowModally() = 0;
    virtual void Close() = 0;
};

}  // namespace tarvolin
