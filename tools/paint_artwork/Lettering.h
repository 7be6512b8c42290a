// Hand-drawn rounded lettering, so the title looks the same whatever fonts are installed.
#pragma once

#include <QPainterPath>
#include <QString>

namespace tarvolin {

// A word laid out as the centre lines of its strokes plus the filled dots (of "i").
// Coordinates are in x-heights: the baseline is y = 0 and the x-height is y = -1.
struct LetteredWord {
    QPainterPath strokes;
    QPainterPath dots;
    double width = 0.0;  // from the first stroke's centre to the last one's
};

// The stroke width, in x-heights, that the skeletons are designed for.
inline constexpr double kLetterStrokeWidth = 0.3;

// Lays out `word`, which may use the letters of "Tarvolin". Each letter sits a
// little above or below the baseline and leans a little, for a hand-made look.
LetteredWord LetterWord(const QString& word);

}  // namespace tarvolin
