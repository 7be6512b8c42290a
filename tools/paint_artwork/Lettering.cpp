// Hand-drawn rounded lettering, so the title looks the same whatever fonts are installed.
#include "Lettering.h"

#include <QTransform>

#include <stdexcept>

namespace tarvolin {

namespace {

// A letter's skeleton, drawn with y growing upward from the baseline.
struct Glyph {
    // Centre lines only, with no thickness of their own; the pen that later strokes them adds half
    // its width on each side.
    QPainterPath strokes;
    QPainterPath dots;
    // Measured between centre lines from x = 0, so the half pen width that sticks out at either
    // end is not included.
    double width = 0.0;
};

// Qt's y grows downward, so a height of 1.42 above the baseline becomes y = -1.42.
QPointF Up(double x, double y) { return QPointF(x, -y); }

Glyph CapitalT()
{
    Glyph g;
    g.strokes.moveTo(Up(0.0, 1.42));
    g.strokes.cubicTo(Up(0.35, 1.50), Up(0.75, 1.49), Up(1.05, 1.45));
    g.strokes.moveTo(Up(0.54, 1.47));
    g.strokes.cubicTo(Up(0.52, 1.0), Up(0.52, 0.4), Up(0.55, 0.0));
    g.width = 1.05;
    return g;
}

Glyph SmallA()
{
    Glyph g;
    g.strokes.moveTo(Up(0.80, 0.72));
    g.strokes.cubicTo(Up(0.70, 1.05), Up(0.05, 1.05), Up(0.02, 0.45));
    g.strokes.cubicTo(Up(0.0, -0.05), Up(0.62, -0.05), Up(0.80, 0.30));
    g.strokes.moveTo(Up(0.82, 1.0));
    g.strokes.cubicTo(Up(0.80, 0.6), Up(0.78, 0.15), Up(0.95, 0.0));
    g.width = 0.95;
    return g;
}

Glyph SmallR()
{
    Glyph g;
    g.strokes.moveTo(Up(0.0, 1.0));
    g.strokes.lineTo(Up(0.0, 0.0));
    g.strokes.moveTo(Up(0.0, 0.55));
    g.strokes.cubicTo(Up(0.10, 0.90), Up(0.35, 1.03), Up(0.62, 0.92));
    g.width = 0.62;
    return g;
}

Glyph SmallV()
{
    Glyph g;
    g.strokes.moveTo(Up(0.0, 1.0));
    g.strokes.cubicTo(Up(0.12, 0.65), Up(0.25, 0.25), Up(0.40, 0.0));
    g.strokes.cubicTo(Up(0.55, 0.25), Up(0.70, 0.65), Up(0.82, 1.0));
    g.width = 0.82;
    return g;
}

Glyph SmallO()
{
    Glyph g;
    g.strokes.addEllipse(QRectF(Up(0.0, 1.0), Up(0.86, 0.0)).normalized());
    g.width = 0.86;
    return g;
}

Glyph SmallL()
{
    Glyph g;
    g.strokes.moveTo(Up(0.0, 1.55));
    g.strokes.cubicTo(Up(0.0, 1.0), Up(-0.02, 0.3), Up(0.05, 0.1));
    g.strokes.quadTo(Up(0.12, -0.02), Up(0.26, 0.04));
    g.width = 0.26;
    return g;
}

Glyph SmallI()
{
    Glyph g;
    g.strokes.moveTo(Up(0.0, 1.0));
    g.strokes.lineTo(Up(0.0, 0.0));
    // The radius is 0.3 * 0.62 = 0.186 against the stem's half width of 0.15, so the dot comes out
    // slightly wider than the stem.
    const double r = kLetterStrokeWidth * 0.62;
    g.dots.addEllipse(Up(0.02, 1.40), r, r);
    // A single stem has no distance between first and last stroke; LetterWord still adds the
    // stroke width and gap after it, so the next letter starts 0.54 further on.
    g.width = 0.0;
    return g;
}

Glyph SmallN()
{
    Glyph g;
    g.strokes.moveTo(Up(0.0, 1.0));
    g.strokes.lineTo(Up(0.0, 0.0));
    g.strokes.moveTo(Up(0.0, 0.55));
    g.strokes.cubicTo(Up(0.12, 0.95), Up(0.72, 1.15), Up(0.74, 0.55));
    g.strokes.lineTo(Up(0.76, 0.0));
    g.width = 0.76;
    return g;
}

Glyph GlyphFor(QChar letter)
{
    switch (letter.unicode()) {
    case 'T': return CapitalT();
    case 'a': return SmallA();
    case 'r': return SmallR();
    case 'v': return SmallV();
    case 'o': return SmallO();
    case 'l': return SmallL();
    case 'i': return SmallI();
    case 'n': return SmallN();
    // Matching is case-sensitive, so "t" or "A" ends up here too, and the exception passes
    // straight through LetterWord.
    default: throw std::invalid_argument("no hand-drawn letter for this character");
    }
}

// The clear space between two letters' strokes, in x-heights.
constexpr double kLetterGap = 0.24;

// A small, fixed wobble per letter position: baseline shift and lean in degrees.
constexpr double kBounce[] = {0.00, -0.05, 0.03, -0.03, 0.05, -0.02};
// Indexed with a position wrapped to the length of kBounce, so it needs at least as many entries
// as that array.
constexpr double kLean[] = {-3.0, 2.5, -2.0, 3.0, -2.5, 2.0};

}  // namespace

LetteredWord LetterWord(const QString& word)
{
    LetteredWord result;
    double x = 0.0;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const Glyph glyph = GlyphFor(word[i]);
        const std::size_t wobble = static_cast<std::size_t>(i) % std::size(kBounce);
        QTransform place;
        // Qt applies the last of these calls to the points first: the letter is centred on x = 0,
        // leaned, then moved to its place. Without the centring it would pivot about its left
        // edge.
        place.translate(x + glyph.width / 2.0, kBounce[wobble]);
        place.rotate(kLean[wobble]);
        place.translate(-glyph.width / 2.0, 0.0);
        result.strokes.addPath(place.map(glyph.strokes));
        result.dots.addPath(place.map(glyph.dots));
        // Taken before the spacing is added, so no gap trails the last letter; an empty word keeps
        // width 0.
        result.width = x + glyph.width;
        // The stroke width covers the two half strokes that face each other, leaving kLetterGap
        // clear. After "T" x is 1.05 + 0.3 + 0.24 = 1.59, where "a" begins.
        x += glyph.width + kLetterStrokeWidth + kLetterGap;
    }
    return result;
}

}  // namespace tarvolin
