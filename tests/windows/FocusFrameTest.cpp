// The focus as a sighted keyboard player sees it: a frame at least two pixels wide on the
// focused control, standing out from its unfocused look, in a light and a dark scheme, on one
// control at a time, and on a window from the moment a key opens it.
#include "tests/windows/StartedGame.h"

#include "windows/FocusStyle.h"
#include "windows/HelpViewer.h"
#include "windows/MessageBox.h"
#include "windows/NamePrompt.h"
#include "windows/Panel.h"
#include "windows/ReadingLines.h"
#include "windows/WindowLook.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QTextBrowser>
#include <functional>

namespace tarvolin {
namespace {

using testing::StartedGame;

// What guidelines ask of a focus indicator: two pixels, at three to one against the unfocused look.
constexpr int LeastFrameWidth = 2;
constexpr double LeastFrameContrast = 3.0;

// Set TARVOLIN_SAVE_RENDERS to a folder to keep the pictures compared, to measure them by hand.
void SaveIfAsked(const QImage& picture, const std::string& name)
{
    const QString folder = qEnvironmentVariable("TARVOLIN_SAVE_RENDERS");
    if (!folder.isEmpty()) picture.save(QDir(folder).filePath(QString::fromStdString(name) + ".png"));
}

QImage Picture(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What is wrong with the difference between the focused and the unfocused pictures: empty when
// the pixels that differ frame the control, LeastFrameWidth or more deep on every side, and each
// differs from its unfocused colour by the least contrast.
std::string FrameFault(const QImage& focused, const QImage& unfocused)
{
    if (focused.size() != unfocused.size()) return "the pictures differ in size";
    QRect changed;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    if (changed.isEmpty()) return "the focus changes no pixel";
    if (changed.width() < focused.width() - 4 || changed.height() < focused.height() - 4)
        return "the changed pixels do not surround the control";
    const QRect inner = changed.adjusted(LeastFrameWidth, LeastFrameWidth, -LeastFrameWidth, -LeastFrameWidth);
    double least = 21;
    for (int y = changed.top(); y <= changed.bottom(); ++y)
        for (int x = changed.left(); x <= changed.right(); ++x) {
            if (inner.contains(x, y)) continue;
            if (focused.pixel(x, y) == unfocused.pixel(x, y))
                return "the frame has a gap at " + std::to_string(x) + "," + std::to_string(y);
            least = std::min(least, ContrastRatio(QColor(focused.pixel(x, y)), QColor(unfocused.pixel(x, y))));
        }
    if (least < LeastFrameContrast) return "the frame's contrast is only " + std::to_string(least);
    return {};
}

QPalette DarkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

class FocusFrameTest : public StartedGame {
protected:
    void TearDown() override
    {
        QApplication::setPalette(QPalette());
        StartedGame::TearDown();
    }

    // A key pressed in the control's window, as a keyboard player's Tab or letter would be.
    static void UseKeyboardIn(QWidget& widget) { QTest::keyClick(widget.window(), Qt::Key_Shift); }
};

struct Scheme {
    const char* name;
    std::function<QPalette()> palette;
};

struct FocusCase {
    const char* control;
    // Makes the control, shown with the keyboard in use, and the control the focus leaves it for.
    std::function<std::pair<QWidget*, QWidget*>()> make;
};

TEST_F(FocusFrameTest, EveryControlThatTakesTheFocusShowsItWithAFrameOfTwoPixelsAtThreeToOneInBothSchemes)
{
    const std::vector<Scheme> schemes = {{"default", [] { return QPalette(); }}, {"dark", DarkPalette}};
    std::unique_ptr<HelpViewer> help;
    std::unique_ptr<MessageBox> box;
    std::unique_ptr<NamePrompt> prompt;
    const std::vector<FocusCase> cases = {
        {"word panel",
         [this] {
             Click("goButton");
             return std::pair<QWidget*, QWidget*>(window->findChild<Panel*>("wordPanel"), letter('A'));
         }},
        {"command button", [this] { return std::pair<QWidget*, QWidget*>(button("helpButton"), button("newGameButton")); }},
        {"letter button",
         [this] {
             Click("goButton");
             return std::pair<QWidget*, QWidget*>(letter('B'), letter('D'));
         }},
        {"high-score window's button",
         [this] {
             highScoreWindow->show();
             QWidget* save = highScoreWindow->findChild<QPushButton*>("saveButton");
             return std::pair<QWidget*, QWidget*>(save, highScoreWindow->findChild<QWidget*>("table"));
         }},
        {"high-score table's lines",
         [this] {
             highScoreWindow->show();
             QWidget* save = highScoreWindow->findChild<QPushButton*>("saveButton");
             return std::pair<QWidget*, QWidget*>(highScoreWindow->findChild<ReadingLines*>(), save);
         }},
        {"help text",
         [this, &help] {
             help = std::make_unique<HelpViewer>(window.get());
             help->setDocument(QStringLiteral("Tarvolin.HLP"), QStringLiteral("<p>Help</p><p>More help</p>"));
             help->showTopic(QString());
             auto* text = help->findChild<QTextBrowser*>();
             return std::pair<QWidget*, QWidget*>(text, nullptr);
         }},
        {"box button",
         [this, &box] {
             box = std::make_unique<MessageBox>(window.get(), MessageKind::Confirm, MessageButtons::YesNo, QStringLiteral("Sure?"));
             box->show();
             const auto buttons = box->findChildren<QPushButton*>();
             return std::pair<QWidget*, QWidget*>(buttons.value(0), buttons.value(1));
         }},
        {"name field",
         [this, &prompt] {
             prompt = std::make_unique<NamePrompt>(window.get(), QStringLiteral("Tarvolin v1.01"), QStringLiteral("Please enter your name:"), QStringLiteral("Player"));
             prompt->show();
             return std::pair<QWidget*, QWidget*>(prompt->findChild<QLineEdit*>(), prompt->findChild<QPushButton*>());
         }},
    };
    for (const Scheme& scheme : schemes)
        for (const FocusCase& c : cases) {
            SCOPED_TRACE(std::string(scheme.name) + " scheme, " + c.control);
            QApplication::setPalette(scheme.palette());
            WriteOneWordList();
            StartProgram();
            auto [control, other] = c.make();
            ASSERT_NE(control, nullptr);
            // A window shown activates later, and its activation gives the focus back.
            QApplication::processEvents();
            UseKeyboardIn(*control);
            if (other) {
                other->setFocus(Qt::TabFocusReason);
            } else {
                control->clearFocus();
            }
            const QImage unfocused = Picture(*control);
            control->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(control->hasFocus());
            const QImage focused = Picture(*control);
            const std::string name = std::string("focus-") + scheme.name + "-" + c.control;
            SaveIfAsked(focused, name + "-focused");
            SaveIfAsked(unfocused, name + "-unfocused");
            EXPECT_EQ(FrameFault(focused, unfocused), "");
            help.reset();
            box.reset();
            prompt.reset();
            window.reset();
        }
}

TEST_F(FocusFrameTest, OnlyTheFocusedButtonLooksFocusedNotTheDefaultOne)
{
    WriteOneWordList();
    StartProgram();
    QPushButton* go = button("goButton");
    ASSERT_TRUE(go->isDefault());
    UseKeyboardIn(*go);
    button("helpButton")->setFocus(Qt::TabFocusReason);
    const QImage defaultButton = Picture(*go);
    go->setDefault(false);
    EXPECT_EQ(Picture(*go), defaultButton) << "Go! as the default button looks unlike a plain button";
}

TEST_F(FocusFrameTest, AKeyShowsTheFrameAMouseClickHidesItAndABoxOpenedAfterEitherFollows)
{
    WriteOneWordList();
    StartProgram();
    QPushButton* help = button("helpButton");
    help->setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(ShowsFocus(*help)) << "the frame shows before any key";
    QTest::keyClick(window.get(), Qt::Key_Shift);
    EXPECT_TRUE(ShowsFocus(*help)) << "a key does not show the frame";

    // A box that opens while the keyboard is in use shows its focus at once.
    MessageBox afterKey(window.get(), MessageKind::Confirm, MessageButtons::YesNo, QStringLiteral("Sure?"));
    afterKey.show();
    EXPECT_TRUE(afterKey.testAttribute(Qt::WA_KeyboardFocusChange)) << "a box opened by a key hides its focus";
    afterKey.hide();
    QApplication::setActiveWindow(window.get());

    QTest::mouseClick(button("goButton"), Qt::LeftButton);
    EXPECT_FALSE(window->testAttribute(Qt::WA_KeyboardFocusChange)) << "a click leaves the frame on";
    MessageBox afterClick(window.get(), MessageKind::Confirm, MessageButtons::YesNo, QStringLiteral("Sure?"));
    afterClick.show();
    EXPECT_FALSE(afterClick.testAttribute(Qt::WA_KeyboardFocusChange)) << "a box opened by a click shows its focus";
}

}  // namespace
}  // namespace tarvolin
