// The message box, the general error report box and the name prompt, driven by keys and clicks.
#include "windows/MessageBox.h"
#include "windows/Translation.h"
#include "windows/NamePrompt.h"
#include "files/Errors.h"
#include "game/Language.h"
#include "game/Wordings.h"

#include "tests/windows/ModalDriver.h"
#include "tests/windows/Notifications.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace tarvolin {
namespace {

using testing::Flashed;
using testing::KeyClick;
using testing::KeyTarget;
using testing::MouseClick;
using testing::TypeLetters;
using testing::WhenModalOpens;

// Texts keep their mnemonic ampersand and come in child order. Comparing the whole list therefore
// checks the labels, their order, and that there is no extra button.
QStringList ButtonTexts(QWidget* box)
{
    QStringList texts;
    for (QPushButton* button : box->findChildren<QPushButton*>()) texts << button->text();
    return texts;
}

// The match is exact and includes the ampersand: "&No" finds the button, "No" does not. With no
// match the result is null, which MouseClick turns into a test failure.
QPushButton* ButtonNamed(QWidget* box, const QString& text)
{
    for (QPushButton* button : box->findChildren<QPushButton*>()) {
        if (button->text() == text) return button;
    }
    return nullptr;
}

// Opens a message box and lets `step` answer it.
MessageResult AskAndAnswer(MessageButtons buttons, std::function<void(QWidget*)> step)
{
    // The step has to be scheduled first, because Ask blocks until the box is answered. The timer
    // behind WhenModalOpens then fires inside the box's own event loop.
    WhenModalOpens(std::move(step));
    return MessageBox::Ask(nullptr, MessageKind::Confirm, buttons, QStringLiteral("Are you sure?"));
}

TEST(MessageBox, TheNewsToldJustBeforeTheBoxIsSpokenByTheFirstButtonAndFlashedOnceTheBoxIsShown)
{
    QString okDescription;
    QString flashedAtOnce;
    QString flashed;
    // Capturing by reference works because the step runs while Ask is still on the stack, so the
    // strings outlive it and can be checked after the box has closed.
    WhenModalOpens([&](QWidget* box) {
        QPushButton* ok = ButtonNamed(box, "OK");
        okDescription = ok->accessibleDescription();
        // Sampled before the event loop gets another turn, so it holds whatever was flashed at the
        // moment the box opened.
        flashedAtOnce = Flashed(*ok);
        // The wait keeps events running, which lets the delayed flash happen inside this callback.
        // The assignment in the condition saves the last text read. The wait ends at the first
        // non-empty text, or fails after three times the flash delay.
        const bool shown = QTest::qWaitFor([&] { return !(flashed = Flashed(*ok)).isEmpty(); }, Announcer::FlashAfterFocusMs * 3);
        EXPECT_TRUE(shown);
        // This must be reached even when the wait failed, hence EXPECT above and not ASSERT:
        // leaving the step early would keep the box open and Ask would not return.
        KeyClick(box, Qt::Key_Return);
    });
    // Of the two news texts, the first is expected as the button's description and the second as
    // the flashed message.
    MessageBox::Ask(nullptr, MessageKind::Information, MessageButtons::Ok, QStringLiteral("Done."),
                    {QStringLiteral("A is in the word."), QStringLiteral("A found: A_")});
    EXPECT_EQ(okDescription, "A is in the word.");
    EXPECT_TRUE(flashedAtOnce.isEmpty()) << "the screen reader's showing of the box would replace it";
    EXPECT_EQ(flashed, "A found: A_");
}

TEST(MessageBox, CaptionIconAndButtonsFollowTheKind)
{
    const struct {
        MessageKind kind;
        const char* caption;
    } cases[] = {{MessageKind::Warning, "Warning"},
                 {MessageKind::Error, "Error"},
                 {MessageKind::Information, "Information"},
                 {MessageKind::Confirm, "Confirm"}};
    for (const auto& c : cases) {
        // These boxes are only constructed and inspected, not run, so no answering step is needed.
        MessageBox okBox(nullptr, c.kind, MessageButtons::Ok, QStringLiteral("Text"));
        EXPECT_EQ(okBox.windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(ButtonTexts(&okBox), QStringList{"OK"});
        MessageBox yesNoBox(nullptr, c.kind, MessageButtons::YesNo, QStringLiteral("Text"));
        EXPECT_EQ(ButtonTexts(&yesNoBox), (QStringList{"&Yes", "&No"}));

        // A label without a picture has a null pixmap, so the text label adds nothing and one
        // label with a picture is enough. The flag starts afresh for each kind.
        bool hasIcon = false;
        for (QLabel* label : okBox.findChildren<QLabel*>()) hasIcon |= !label->pixmap().isNull();
        EXPECT_TRUE(hasIcon) << c.caption;
    }
}

TEST(MessageBox, KeysAndCloseBoxGiveTheirAnswers)
{
    // Returns a step that holds its own copy of key and modifiers, so it stays usable from the
    // table after press has returned.
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        return [key, modifiers](QWidget* box) { KeyClick(box, key, modifiers); };
    };
    const auto closeBox = [](QWidget* box) { box->close(); };
    // The cast relies on the active modal widget being the message box, which is a QDialog.
    // Rejecting directly gives Cancel, whereas Esc gives No on a Yes/No box, so the two paths are
    // told apart.
    const auto reject = [](QWidget* box) { static_cast<QDialog*>(box)->reject(); };
    // Qt reports the main Return key and the keypad Enter as different keys, so both are listed.
    // Closing the box gives Cancel for either button set, while Esc gives Ok or No depending on
    // the buttons.
    const struct {
        const char* what;
        MessageButtons buttons;
        std::function<void(QWidget*)> step;
        MessageResult expected;
    } cases[] = {
        {"Return on OK", MessageButtons::Ok, press(Qt::Key_Return), MessageResult::Ok},
        {"keypad Enter on OK", MessageButtons::Ok, press(Qt::Key_Enter, Qt::KeypadModifier), MessageResult::Ok},
        {"Esc on OK", MessageButtons::Ok, press(Qt::Key_Escape), MessageResult::Ok},
        {"close box on OK", MessageButtons::Ok, closeBox, MessageResult::Cancel},
        {"Return on Yes/No", MessageButtons::YesNo, press(Qt::Key_Return), MessageResult::Yes},
        {"keypad Enter on Yes/No", MessageButtons::YesNo, press(Qt::Key_Enter, Qt::KeypadModifier),
         MessageResult::Yes},
        {"Esc on Yes/No", MessageButtons::YesNo, press(Qt::Key_Escape), MessageResult::No},
        {"close box on Yes/No", MessageButtons::YesNo, closeBox, MessageResult::Cancel},
        {"reject on Yes/No", MessageButtons::YesNo, reject, MessageResult::Cancel},
        {"Y", MessageButtons::YesNo, press(Qt::Key_Y), MessageResult::Yes},
        {"N", MessageButtons::YesNo, press(Qt::Key_N), MessageResult::No},
        {"Tab then Return presses No", MessageButtons::YesNo,
         [](QWidget* box) {
             // Tab moves the focus from Yes to No. KeyClick looks up the focused widget for every
             // event, so the Return that follows lands on No.
             KeyClick(box, Qt::Key_Tab);
             KeyClick(box, Qt::Key_Return);
         },
         MessageResult::No},
        {"click on No", MessageButtons::YesNo,
         [](QWidget* box) { MouseClick(ButtonNamed(box, "&No")); }, MessageResult::No},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AskAndAnswer(c.buttons, c.step), c.expected) << c.what;
    }
}

TEST(MessageBox, InGermanItsWordsAndKeysAreJaAndNein)
{
    // Later tests in this process see the box in English again, whatever fails here.
    struct EnglishAfterwards {
        ~EnglishAfterwards() { LoadTranslations(""); }
    } englishAfterwards;
    // The language must be loaded before a box is built, since the caption and button texts are
    // read from it below.
    LoadTranslations("de");
    const auto press = [](Qt::Key key) { return [key](QWidget* box) { KeyClick(box, key); }; };
    // This box serves only for reading its texts and is not shown, so it cannot be taken for the
    // modal box that the later steps answer.
    MessageBox box(nullptr, MessageKind::Confirm, MessageButtons::YesNo, QStringLiteral("?"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Bestätigen"));
    EXPECT_NE(ButtonNamed(&box, "&Ja"), nullptr);
    EXPECT_NE(ButtonNamed(&box, "&Nein"), nullptr);
    // The German keys lead to the same results as the English ones: J gives Yes, as Y does in
    // English, so callers need not know the language.
    EXPECT_EQ(AskAndAnswer(MessageButtons::YesNo, press(Qt::Key_J)), MessageResult::Yes);
    EXPECT_EQ(AskAndAnswer(MessageButtons::YesNo, press(Qt::Key_N)), MessageResult::No);
    // Y is no longer a key of the box: Esc, after it, answers.
    EXPECT_EQ(AskAndAnswer(MessageButtons::YesNo,
                           [](QWidget* box) {
                               KeyClick(box, Qt::Key_Y);
                               // If Y did answer the box, it would already be hidden, Esc would be
                               // skipped, and the result would be Yes instead of the expected No.
                               if (box->isVisible()) KeyClick(box, Qt::Key_Escape);
                           }),
              MessageResult::No);
}

TEST(ModalBoxes, AreModalWithACloseBoxAndNoOtherTitleBarButton)
{
    MessageBox message(nullptr, MessageKind::Warning, MessageButtons::Ok, QStringLiteral("Text"));
    NamePrompt prompt(nullptr, QStringLiteral("Highscore"), QStringLiteral("Enter your name:"),
                       QStringLiteral("Player"));
    // Both are cast to their common base so that one loop can hold them to the same window rules.
    for (QDialog* box : {static_cast<QDialog*>(&message), static_cast<QDialog*>(&prompt)}) {
        const Qt::WindowFlags flags = box->windowFlags();
        EXPECT_TRUE(box->isModal()) << box->windowTitle().toStdString();
        // Qt::Dialog shares a bit with Qt::Window, so a plain bit test would also accept an
        // ordinary window. Masking out the type and comparing it whole does not.
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
        // The three hints are combined, so a single one of them being set is enough to fail.
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                              Qt::WindowContextHelpButtonHint));
    }
}

TEST(MessageBox, TextIsPlainAndLongTextWraps)
{
    // A QLabel left to detect its format would render this text as bold; with plain text the tags
    // stay visible as typed.
    MessageBox markup(nullptr, MessageKind::Information, MessageButtons::Ok, QStringLiteral("<b>bold</b>"));
    auto* label = markup.findChild<QLabel*>(QStringLiteral("messageText"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);

    // Five characters repeated 200 times make 1000, far too many for one line within the width
    // limit checked below.
    const QString longText = QStringLiteral("word ").repeated(200);
    MessageBox box(nullptr, MessageKind::Information, MessageButtons::Ok, longText);
    // Shown so that the layout has run and the width and label height are real values.
    box.show();
    const int lineHeight = box.fontMetrics().height();
    EXPECT_LE(box.width(), 700);
    // Unwrapped text would be about one line high, so more than three line heights shows that it
    // was wrapped and not cut to the width.
    EXPECT_GT(box.findChild<QLabel*>(QStringLiteral("messageText"))->height(), 3 * lineHeight);
}

TEST(MessageBox, TheUnableToOpenBoxShowsItsTwoLinesWithNoBlankLineBetween)
{
    // The rules break this line with LF then CR; in every language and every font that is one
    // break.
    struct EnglishAfterwards {
        ~EnglishAfterwards() { LoadTranslations(""); }
    } englishAfterwards;
    // The reason is itself a PlayerText nested as an argument. The whole is built once, before any
    // language is loaded, and turned into words by Translated on each pass of the loop.
    const PlayerText unable(GameWordings::UnableToOpen, {std::string("/home/ann/lists/animals.hwl"),
                                                         PlayerText(FileErrorWordings::FileNotFound)});
    std::vector<std::string> languages{""};
    for (const char* language : TranslatedLanguages) languages.emplace_back(language);
    for (const std::string& language : languages) {
        // Adds the language to every failure message in this pass, since the same checks repeat
        // for each one.
        SCOPED_TRACE(language);
        LoadTranslations(language);
        MessageBox box(nullptr, MessageKind::Error, MessageButtons::Ok, Translated(unable));
        box.show();
        auto* label = box.findChild<QLabel*>(QStringLiteral("messageText"));
        ASSERT_NE(label, nullptr);
        // One break gives two parts, while a blank line between would give three. A leftover CR
        // would not change this count, which is why the drawn height is measured as well.
        const QStringList lines = label->text().split(u'\n');
        // ASSERT is needed here because the next check indexes both lines.
        ASSERT_EQ(lines.size(), 2) << label->text().toStdString();
        EXPECT_TRUE(lines[0].contains(QStringLiteral("animals.hwl")) && !lines[1].isEmpty()) << label->text().toStdString();
        // What is drawn: two lines of the label's font, not three.
        EXPECT_LT(label->height(), 3 * label->fontMetrics().lineSpacing()) << label->text().toStdString();
    }
}

TEST(ErrorReportBox, IsCaptionedTarvolinWithOneOkAndAStopIcon)
{
    QString caption;
    QStringList buttons;
    bool hasIcon = false;
    // Everything is copied out while the box is open, as ReportError hands back nothing to inspect
    // afterwards.
    WhenModalOpens([&](QWidget* box) {
        caption = box->windowTitle();
        buttons = ButtonTexts(box);
        for (QLabel* label : box->findChildren<QLabel*>()) hasIcon |= !label->pixmap().isNull();
        KeyClick(box, Qt::Key_Escape);
    });
    MessageBox::ReportError(nullptr, QStringLiteral("File not found."));
    EXPECT_EQ(caption, QStringLiteral("Tarvolin"));
    EXPECT_EQ(buttons, QStringList{"OK"});
    EXPECT_TRUE(hasIcon);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "Esc closed the report";
}

QString PromptAndAnswer(std::function<void(QWidget*)> step)
{
    WhenModalOpens(std::move(step));
    return NamePrompt::Ask(nullptr, QStringLiteral("Highscore"), QStringLiteral("Enter your name:"),
                            QStringLiteral("Player"));
}

TEST(NamePrompt, OkGivesTheTypedTextAndEverythingElseTheDefault)
{
    const auto press = [](Qt::Key key) { return [key](QWidget* box) { KeyClick(box, key); }; };
    // Only the pointer is captured, which is enough because the names passed in are string
    // literals.
    const auto click = [](const char* button) {
        return [button](QWidget* box) { MouseClick(ButtonNamed(box, QString::fromLatin1(button))); };
    };
    const struct {
        const char* what;
        std::function<void(QWidget*)> answer;
        QString expected;
    } cases[] = {
        {"Return", press(Qt::Key_Return), QStringLiteral("Ann")},
        {"click on OK", click("OK"), QStringLiteral("Ann")},
        {"click on Cancel", click("Cancel"), QStringLiteral("Player")},
        {"Esc", press(Qt::Key_Escape), QStringLiteral("Player")},
        {"close box", [](QWidget* box) { box->close(); }, QStringLiteral("Player")},
    };
    // Every case types "Ann" before answering, so Cancel, Esc and the close box must discard text
    // already entered and return "Player". Had typing not replaced the default, the accepting
    // cases would give something like "PlayerAnn" instead of "Ann".
    for (const auto& c : cases) {
        const QString name = PromptAndAnswer([&c](QWidget* box) {
            // The default is selected, so typing replaces it.
            TypeLetters(box, "Ann");
            c.answer(box);
        });
        EXPECT_EQ(name, c.expected) << c.what;
    }
}

TEST(NamePrompt, ShowsCaptionPromptAndSelectedDefault)
{
    NamePrompt prompt(nullptr, QStringLiteral("Highscore"), QStringLiteral("Enter your name:"),
                       QStringLiteral("Player"));
    EXPECT_EQ(prompt.windowTitle(), QStringLiteral("Highscore"));
    bool promptShown = false;
    for (QLabel* label : prompt.findChildren<QLabel*>()) promptShown |= label->text() == "Enter your name:";
    EXPECT_TRUE(promptShown);
    // The selected text equals the complete default, so the selection covers all of it and not
    // just a part.
    EXPECT_EQ(prompt.edit()->selectedText(), QStringLiteral("Player"));
    EXPECT_EQ(ButtonTexts(&prompt), (QStringList{"OK", "Cancel"}));
}

}  // namespace
}  // namespace tarvolin
