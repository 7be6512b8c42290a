// The windows as a sighted player sees them: offscreen renders compared pixel for pixel with
// pictures rendered before the windows learnt to talk to screen readers.
#include "tests/windows/StartedGame.h"

#include <QDir>
#include <QImage>

namespace tarvolin {
namespace {

using testing::StartedGame;

// Set TARVOLIN_SAVE_RENDERS to a folder to write the renders there, to replace the references
// after a change of look made on purpose.
void SaveRenderIfAsked(const QImage& render, const QString& name)
{
    const QString folder = qEnvironmentVariable("TARVOLIN_SAVE_RENDERS");
    if (!folder.isEmpty()) render.save(QDir(folder).filePath(name + ".png"));
}

// Empty when `render` equals the reference picture `name`, otherwise what differs.
std::string DifferenceFromReference(QWidget& shown, const QString& name)
{
    const QImage render = shown.grab().toImage().convertToFormat(QImage::Format_RGB32);
    SaveRenderIfAsked(render, name);
    const QImage reference = QImage(":/reference/" + name + ".png").convertToFormat(QImage::Format_RGB32);
    if (reference.isNull()) return "no reference picture " + name.toStdString();
    if (reference.size() != render.size()) return "the render has another size than the reference";
    int differing = 0;
    QPoint first;
    for (int y = 0; y < render.height(); ++y)
        for (int x = 0; x < render.width(); ++x)
            if (render.pixel(x, y) != reference.pixel(x, y) && differing++ == 0) first = QPoint(x, y);
    if (differing == 0) return {};
    return std::to_string(differing) + " pixels differ, the first at " + std::to_string(first.x()) + "," +
           std::to_string(first.y());
}

class DefaultLook : public StartedGame {};

TEST_F(DefaultLook, MainWindowWithNoListLooksAsBefore)
{
    StartProgram();
    EXPECT_EQ(DifferenceFromReference(*window, "main-no-list"), "");
}

TEST_F(DefaultLook, MainWindowAfterAHitAndAMissLooksAsBefore)
{
    WriteOneWordList();
    StartProgram();
    Click("Start");
    ClickLetters("CB");
    EXPECT_EQ(DifferenceFromReference(*window, "main-hit-and-miss"), "");
}

TEST_F(DefaultLook, MainWindowAfterALostWordLooksAsBefore)
{
    WriteOneWordList();
    StartProgram();
    Click("Start");
    ClickLetters(TenMisses);
    EXPECT_EQ(DifferenceFromReference(*window, "main-lost"), "");
}

TEST_F(DefaultLook, HighScoreWindowLooksAsBefore)
{
    WriteOneWordList();
    StartProgram();
    form3->SetButtonCaption("&Close");
    form3->show();
    EXPECT_EQ(DifferenceFromReference(*form3, "highscores"), "");
    form3->close();
}

}  // namespace
}  // namespace tarvolin
