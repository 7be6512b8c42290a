// The windows as a sighted player sees them: offscreen renders compared pixel for pixel with
// pictures rendered before the windows learnt to talk to screen readers.
#include "tests/windows/StartedGame.h"

#include "windows/WindowLook.h"

#include <QDir>
#include <QImage>
#include <QPalette>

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
    Click("goButton");
    ClickLetters("CB");
    EXPECT_EQ(DifferenceFromReference(*window, "main-hit-and-miss"), "");
}

TEST_F(DefaultLook, MainWindowAfterALostWordLooksAsBefore)
{
    WriteOneWordList();
    StartProgram();
    Click("goButton");
    ClickLetters(TenMisses);
    EXPECT_EQ(DifferenceFromReference(*window, "main-lost"), "");
}

TEST_F(DefaultLook, HighScoreWindowLooksAsBefore)
{
    WriteOneWordList();
    StartProgram();
    highScoreWindow->SetButtonCaption("&Close");
    highScoreWindow->show();
    EXPECT_EQ(DifferenceFromReference(*highScoreWindow, "highscores"), "");
    highScoreWindow->close();
}

// A dark colour scheme such as desktops offer: light text on dark grey faces.
QPalette DarkScheme()
{
    QPalette scheme(QColor(0x42, 0x42, 0x45), QColor(0x22, 0x20, 0x20));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        scheme.setColor(role, QColor(0xF0, 0xF0, 0xF0));
    scheme.setColor(QPalette::Base, QColor(0x3D, 0x3D, 0x3D));
    return scheme;
}

class DarkLook : public StartedGame {
protected:
    void SetUp() override
    {
        StartedGame::SetUp();
        QApplication::setPalette(DarkScheme());
    }
    void TearDown() override
    {
        StartedGame::TearDown();
        QApplication::setPalette(defaultScheme);
    }

    // The contrast of the text of a control with its face: the face is the colour just inside its
    // one-pixel frame, the text the colour inside that differs most from it.
    double TextContrast(const QImage& render, const QString& controlName) const
    {
        const QRect inside = window->findChild<QWidget*>(controlName)->geometry().adjusted(1, 1, -1, -1);
        const QColor face = render.pixelColor(inside.topLeft());
        double most = 1;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                most = std::max(most, ContrastRatio(face, render.pixelColor(x, y)));
        return most;
    }

    const QPalette defaultScheme = QApplication::palette();
};

TEST_F(DarkLook, ContrastIsMeasuredAsReadabilityGuidelinesDo)
{
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::black, Qt::white), 21);
    EXPECT_DOUBLE_EQ(ContrastRatio(Qt::white, Qt::white), 1);
    EXPECT_NEAR(ContrastRatio(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
}

TEST_F(DarkLook, EveryPaintedPanelAndTheGaugeStayReadable)
{
    WriteOneWordList();
    StartProgram();
    Click("goButton");
    ClickLetters("CB");
    const QImage render = window->grab().toImage();
    for (const char* control : {"wordPanel", "scorePanel", "messageLine", "statisticsLabel", "guessedGauge"})
        EXPECT_GE(TextContrast(render, control), 4.5) << control;
}

TEST_F(DarkLook, TheWordPanelKeepsBlackTextOnALightFaceAndTheGaugeItsColours)
{
    WriteOneWordList();
    StartProgram();
    Click("goButton");
    ClickLetters("TAC");
    const QImage render = window->grab().toImage();
    const QWidget* wordPanel = window->findChild<QWidget*>("wordPanel");
    EXPECT_EQ(wordPanel->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_GE(ContrastRatio(wordPanel->palette().color(QPalette::Button), Qt::black), 4.5);

    // Won, so the bar is filled all the way in navy, with the percentage in light yellow.
    const QRect gauge = window->findChild<QWidget*>("guessedGauge")->geometry();
    EXPECT_EQ(render.pixelColor(gauge.topLeft() + QPoint(5, 0)), QColor(Qt::black)) << "the border";
    EXPECT_EQ(render.pixelColor(gauge.topLeft() + QPoint(2, 2)), QColor(0x00, 0x00, 0x80)) << "the fill";
    EXPECT_GE(TextContrast(render, "guessedGauge"), 4.5);
}

}  // namespace
}  // namespace tarvolin
