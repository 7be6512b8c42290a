// The help file's bounds: what is read and held of a file too large, and the nesting scan.
#include "windows/HelpFile.h"

#include "game/Language.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace tarvolin {
namespace {

// A help file of any size that makes its bytes as they are read and counts them. It may say a
// size other than the bytes it gives, as a file that grows while it is read does.
class CountingSource final : public QIODevice {
public:
    struct Shape {
        bool sequential = false;  // a stream, whose size is not known before the end
        qint64 said = 0;          // the size a file reports
        qint64 given = 0;         // the bytes it gives before its end
        bool fails = false;       // its first read fails
    };

    // Unbuffered, QIODevice does not read ahead on its own account, so handedOut() counts what the
    // reader asked for and no more.
    explicit CountingSource(Shape shape) : shape_(shape) { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }

    bool isSequential() const override { return shape_.sequential; }
    qint64 size() const override { return shape_.sequential ? 0 : shape_.said; }
    qint64 handedOut() const { return handedOut_; }

protected:
    qint64 readData(char* data, qint64 wanted) override
    {
        if (shape_.fails) return -1;
        // Once all the given bytes are out this is 0 and the read ends. The size said plays no
        // part here, so a shape of {false, 100, GiB} goes on giving bytes after its hundredth.
        const qint64 count = std::min(wanted, shape_.given - handedOut_);
        std::fill(data, data + count, 'x');
        handedOut_ += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    Shape shape_;
    qint64 handedOut_ = 0;
};

constexpr qint64 GiB = qint64{1} << 30;

TEST(HelpFile, AFileTooLargeIsRefusedHavingReadAtMostOneByteMoreThanTheBound)
{
    // A mostRead of 0 on a file too large means that its size alone must settle the matter, before
    // a byte is taken. A stream tells no size and a growing file tells one too small, so there
    // only the byte after the bound gives it away. The failing source hands out 0 because readData
    // returns before it counts.
    const struct {
        const char* what;
        CountingSource::Shape shape;
        HelpFileProblem problem;
        qint64 mostRead;
    } cases[] = {
        {"a file that says it holds 1 GiB is not read", {false, GiB, GiB}, HelpFileProblem::TooLarge, 0},
        {"a file one byte over the bound is not read", {false, HelpFileMaxBytes + 1, HelpFileMaxBytes + 1},
         HelpFileProblem::TooLarge, 0},
        {"a stream of 1 GiB", {true, 0, GiB}, HelpFileProblem::TooLarge, HelpFileMaxBytes + 1},
        {"a file that grows past the bound as it is read", {false, 100, GiB}, HelpFileProblem::TooLarge,
         HelpFileMaxBytes + 1},
        {"a file of just the bound", {false, HelpFileMaxBytes, HelpFileMaxBytes}, HelpFileProblem::None, HelpFileMaxBytes},
        {"a stream of just the bound", {true, 0, HelpFileMaxBytes}, HelpFileProblem::None, HelpFileMaxBytes},
        {"a file whose read fails", {false, 100, 100, true}, HelpFileProblem::Unreadable, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CountingSource source(c.shape);
        const HelpFileText help = ReadHelpFile(source);
        EXPECT_EQ(help.problem, c.problem);
        EXPECT_LE(source.handedOut(), c.mostRead);
        EXPECT_EQ(help.html.size(), c.problem == HelpFileProblem::None ? c.shape.given : 0);
        // A buffer that grows in large steps can hold far more than the text in it, so the
        // capacity is checked as well as the size.
        EXPECT_LE(help.html.capacity(), HelpFileMaxBytes + 1) << "what is held stays within the bound";
    }
}

std::string Repeated(const std::string& part, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
}

TEST(HelpFile, TheNestingScanCountsTheElementsABrowserWouldNest)
{
    // The limit is the deepest nesting still allowed, so 256 open divisions pass at 256 and 257 do
    // not. Where end tags are left out, a new element ends its like: the paragraphs reach only
    // body and p, which is 2, the lists ul, li and p, which is 3, and the tables table, tr and td,
    // also 3. The 300 upper-case divisions must be closed by the lower-case tags, or the 300 after
    // them would reach 600.
    const struct {
        const char* what;
        std::string html;
        int limit;
        bool deeper;
    } cases[] = {
        {"as deep as the limit", Repeated("<div>", 256) + "text", 256, false},
        {"one deeper than the limit", Repeated("<div>", 257) + "text", 256, true},
        {"200,000 nested divisions", Repeated("<div>", 200000), 256, true},
        {"closed elements one after another", Repeated("<div><b>x</b></div>", 1000), 2, false},
        {"upper-case names, closed in lower case", Repeated("<DIV>", 300) + Repeated("</div>", 300) + Repeated("<div>", 300), 300,
         false},
        {"upper-case names left open", Repeated("<DiV>", 3), 2, true},
        {"empty elements and self-closed ones", Repeated("<br><img src=\"a.png\"><hr><meta x=y><x/>", 1000), 1, false},
        {"paragraphs never closed", "<body>" + Repeated("<p>text", 1000), 2, false},
        {"list items holding paragraphs, never closed", "<ul>" + Repeated("<li><p>text", 1000), 3, false},
        {"table rows and cells never closed", "<table>" + Repeated("<tr><td>a<td>b", 1000), 3, false},
        {"an end tag closes what is left open inside it", Repeated("<div><b><i>x</div>", 1000), 3, false},
        {"an end tag naming nothing open closes nothing", Repeated("<div></span>", 300), 256, true},
        {"elements inside a comment", "<!--" + Repeated("<div>", 1000) + "-->", 1, false},
        {"a declaration and a processing instruction", "<!DOCTYPE html><?xml version=\"1.0\"?><html>", 1, false},
        {"a '<' in the text", "<p>" + Repeated("a < b, 1<2 </ 3 ", 1000), 1, false},
        {"a comment never closed", "<div><!--" + Repeated("<div>", 1000), 1, false},
        {"a tag never closed", "<div><div" + Repeated(" <div", 1000), 1, false},
    };
    for (const auto& c : cases) EXPECT_EQ(NestedDeeperThan(c.html, c.limit), c.deeper) << c.what;
}

TEST(HelpFile, TheGamesOwnHelpFilesLieFarWithinTheBounds)
{
    // The build has to define TARVOLIN_HELP_SOURCES as a string literal, since QStringLiteral
    // accepts nothing else.
    const QDir help(QStringLiteral(TARVOLIN_HELP_SOURCES));
    const QStringList files = help.entryList({QStringLiteral("*.HLP")}, QDir::Files);
    // The English help and one for each of the other languages.
    ASSERT_EQ(files.size(), std::size(TranslatedLanguages) + 1);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        QFile file(help.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
        const HelpFileText text = ReadHelpFile(file);
        EXPECT_EQ(text.problem, HelpFileProblem::None);
        // Both bounds are whole-number divisions. With the 1024 KB and 256 levels that the
        // viewer's messages name, a file must stay under 20971 bytes and nest at most 10 levels.
        EXPECT_LT(text.html.size(), HelpFileMaxBytes / 50);
        EXPECT_FALSE(NestedDeeperThan(text.html.toStdString(), HelpFileMaxNesting / 25));
    }
}

}  // namespace
}  // namespace tarvolin
