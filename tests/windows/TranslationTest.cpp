// The windows in each of the player's languages: the texts a locale gives, every caption whole
// on its control, and the keys that stay G, H, W, S and N.
#include "game/Language.h"
#include "game/Wordings.h"
#include "tests/windows/StartedGame.h"
#include "windows/Announcements.h"
#include "windows/Panel.h"
#include "windows/Translation.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QStyleOptionButton>

#include <map>
#include <string>
#include <vector>

namespace tarvolin::testing {
namespace {

class TranslationTest : public StartedGame {
protected:
    // Every later test, in this process too, sees the game in English again.
    void TearDown() override
    {
        StartedGame::TearDown();
        LoadTranslations("");
    }

    QString Caption(const char* panel) const { return window->findChild<Panel*>(panel)->caption(); }
};

struct LocaleCase {
    const char* what;
    std::map<std::string, std::string> environment;
    QString go;
    QString noList;
    QString confirmNew;
    QString errorReport;
    QString scoreHeader;
};

TEST_F(TranslationTest, EachLocaleGivesItsLanguagesTextsAndEnglishStaysAsItWas)
{
    const std::vector<LocaleCase> cases = {
        {"C.UTF-8, LANGUAGE ignored", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, "&Go!", "Please choose a wordlist to play.",
         "Are you sure you want to start a new game?", "File not found.", "Score"},
        {"an English locale", {{"LANG", "en_GB.UTF-8"}}, "&Go!", "Please choose a wordlist to play.",
         "Are you sure you want to start a new game?", "File not found.", "Score"},
        {"German", {{"LANG", "de_DE.UTF-8"}}, "Los! (&G)", "Bitte wähle eine Wortliste zum Spielen.",
         "Willst du wirklich ein neues Spiel beginnen?", "Datei nicht gefunden.", "Punkte"},
        {"French", {{"LC_ALL", "fr_FR.UTF-8"}}, "Jouer (&G)", "Veuillez choisir une liste de mots pour jouer.",
         "Voulez-vous vraiment commencer une nouvelle partie\u00A0?", "Fichier introuvable.", "Score"},
        {"Spanish by LANGUAGE over English", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "es"}}, "Jugar (&G)",
         "Elige una lista de palabras para jugar.", "¿Seguro que quieres empezar una nueva partida?",
         "Archivo no encontrado.", "Puntos"},
        {"Italian by LC_MESSAGES", {{"LC_MESSAGES", "it_IT.UTF-8"}}, "&Gioca!", "Scegli una lista di parole per giocare.",
         "Vuoi davvero iniziare una nuova partita?", "File non trovato.", "Punti"},
        {"Dutch", {{"LANG", "nl_NL.UTF-8"}}, "Start (&G)", "Kies een woordenlijst om te spelen.",
         "Weet je zeker dat je een nieuw spel wilt beginnen?", "Bestand niet gevonden.", "Score"},
        {"Indonesian", {{"LANG", "id_ID.UTF-8"}}, "Mulai (&G)", "Silakan pilih daftar kata untuk bermain.",
         "Anda yakin ingin memulai permainan baru?", "Berkas tidak ditemukan.", "Skor"},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.what);
        LoadTranslations(ChooseLanguage([&c](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        }));
        // No list: the message line asks for one; a cancelled choice enables the buttons, New
        // asks, and Go! finds no settings file.
        std::filesystem::remove(folder.File("Tarvolin.ini"));
        dialogs.messages.clear();
        dialogs.errorReports.clear();
        StartProgram();
        EXPECT_EQ(button("goButton")->text(), c.go);
        EXPECT_EQ(Caption("messageLine"), c.noList);
        Click("wordlistButton");
        Click("newGameButton");
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, c.confirmNew);
        Click("goButton");
        ASSERT_EQ(dialogs.errorReports.size(), 1u);
        EXPECT_EQ(dialogs.errorReports[0], c.errorReport);
        EXPECT_EQ(highScoreWindow->CellText(2, 0), c.scoreHeader);
        // What never changes with the language.
        EXPECT_EQ(window->windowTitle(), "Tarvolin v1.01");
        window.reset();
    }
}

TEST_F(TranslationTest, TheReportsFullStopFollowsTheTranslatedText)
{
    // The German wording ends in a closing quote, the French in a no-break space and a
    // guillemet: both above ".", so both take the full stop, as an accented letter would.
    const PlayerText error(FileErrorWordings::NotAnInteger, {std::string("abc")});
    EXPECT_EQ(TranslatedErrorReport(error), "'abc' is not a valid integer value.");
    LoadTranslations("de");
    EXPECT_EQ(TranslatedErrorReport(error), "„abc“ ist keine gültige ganze Zahl.");
    LoadTranslations("fr");
    EXPECT_EQ(TranslatedErrorReport(error), "«\u00A0abc\u00A0» n'est pas un nombre entier valide.");
    // The bytes of a file are shown as Windows-1252, and a placeholder in them stays as it is.
    const PlayerText quoted(FileErrorWordings::NotAnInteger, {std::string("\xE9%1")});
    EXPECT_EQ(TranslatedErrorReport(quoted), "«\u00A0é%1\u00A0» n'est pas un nombre entier valide.");
}

TEST_F(TranslationTest, TheScreenReaderHearsThePlayersLanguage)
{
    LoadTranslations("de");
    EXPECT_EQ(SpokenNews({.id = NewsId::LetterInWord, .letter = 'S', .misses = 2, .score = 1000}),
              "S ist im Wort. 2 von 10 Fehlern. Punkte: 1000.");
    EXPECT_EQ(SpokenNews({.id = NewsId::NewSeries, .score = 1000}), "Eine neue Serie beginnt. Punkte: 1000.");
    EXPECT_EQ(SpelledWord("C* "), "C, verdeckt, Leerzeichen");
    WriteOneWordList();
    StartProgram();
    // The description names the key, G, whatever letters the caption shows.
    EXPECT_EQ(button("goButton")->accessibleDescription(), "Klicke hier, um zu beginnen, Taste G");
    EXPECT_EQ(letter('A')->accessibleName(), "Buchstabe A");
}

// What Qt's own translation says for a language; English (the empty code) has none.
struct QtTextsCase {
    const char* language;
    QString open;
    QString cancel;
    QString paste;
};

// The texts Qt draws itself: the file dialog's buttons and a line edit's context menu, as the
// game makes them after loading `language`.
struct QtTexts {
    QString open;
    QString cancel;
    QStringList contextMenu;
};

QtTexts QtTextsShown()
{
    QtTexts shown;
    WhenModalOpens([&shown](QWidget* modal) {
        if (auto* buttons = modal->findChild<QDialogButtonBox*>()) {
            if (QPushButton* open = buttons->button(QDialogButtonBox::Open)) shown.open = open->text();
            if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel)) shown.cancel = cancel->text();
        }
        static_cast<QDialog*>(modal)->reject();
    });
    SystemDialogs().OpenFile(nullptr, {QStringLiteral("Hangman Word List (*.hwl)"), QStringLiteral("hwl"), QString()});
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) shown.contextMenu << action->text();
    return shown;
}

TEST_F(TranslationTest, InATranslatedGameTheFileDialogItsButtonsAndQtsOwnMenusAreInThatLanguage)
{
    const std::vector<QtTextsCase> cases = {
        {"", "&Open", "Cancel", "&Paste"},
        {"de", "&Öffnen", "Abbrechen", "Einf&ügen"},
        {"fr", "&Ouvrir", "Annuler", "Co&ller"},
        {"es", "&Abrir", "Cancelar", "&Pegar"},
        {"it", "&Apri", "Annulla", "&Incolla"},
        {"nl", "&Openen", "Annuleren", "P&lakken"},
    };
    for (const QtTextsCase& c : cases) {
        SCOPED_TRACE(c.language);
        LoadTranslations(c.language);
        QtTexts shown = QtTextsShown();
        EXPECT_EQ(shown.open, c.open);
        EXPECT_EQ(shown.cancel, c.cancel);
        // Each entry is its text, a tab and its shortcut.
        const QStringList entries = shown.contextMenu.replaceInStrings(QRegularExpression(QStringLiteral("\t.*")), QString());
        EXPECT_TRUE(entries.contains(c.paste)) << entries.join(QStringLiteral(" / ")).toStdString();
    }
}

// Whether the button's caption, without its '&', fits inside the button's frame and margins,
// measured with its own font as a screen of this pixel ratio draws it: in a font of that many
// times its size, whose hinted width may differ from the plain multiple.
bool CaptionFits(const QPushButton& button, qreal ratio, QString* measure)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    QFont font = button.font();
    if (font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * ratio));
    else
        font.setPointSizeF(font.pointSizeF() * ratio);
    const qreal width = QFontMetricsF(font).horizontalAdvance(QString(button.text()).remove(u'&')) / ratio;
    *measure = QStringLiteral("%1 px of text in %2 px").arg(width).arg(contents.width());
    if (qEnvironmentVariableIsSet("SHOW_CAPTION_WIDTHS")) qInfo("%s at %gx: %s", qPrintable(button.text()), ratio, qPrintable(*measure));
    return width <= contents.width();
}

TEST_F(TranslationTest, EveryCaptionFitsItsControlAndItsAmpersandIsOnTheCommandLetter)
{
    const std::map<QString, QChar> commandKeys = {
        {"goButton", u'G'}, {"helpButton", u'H'}, {"wordlistButton", u'W'}, {"scoresButton", u'S'}, {"newGameButton", u'N'}};
    WriteOneWordList();
    for (const char* language : TranslatedLanguages) {
        SCOPED_TRACE(language);
        LoadTranslations(language);
        StartProgram();
        std::vector<QPushButton*> buttons;
        for (const auto& [name, key] : commandKeys) {
            QPushButton* command = button(name);
            buttons.push_back(command);
            const QString text = command->text();
            EXPECT_EQ(text.count(u'&'), 1) << text.toStdString();
            const qsizetype amp = text.indexOf(u'&');
            ASSERT_LT(amp + 1, text.size()) << text.toStdString();
            EXPECT_EQ(text[amp + 1].toUpper(), key) << text.toStdString();
            EXPECT_EQ(QKeySequence::mnemonic(text), QKeySequence(Qt::ALT | Qt::Key(Qt::Key_A + (key.unicode() - u'A'))));
            // The screen reader names the key, not the caption's letter.
            EXPECT_TRUE(command->accessibleDescription().endsWith(QStringLiteral(" ") + key))
                << command->accessibleDescription().toStdString();
        }
        auto* saveButton = highScoreWindow->findChild<QPushButton*>("saveButton");
        for (const Wording caption : {GameWordings::Close, GameWordings::SaveAndClose}) {
            highScoreWindow->SetButtonCaption(PlayerText(caption));
            for (const qreal ratio : {1.0, 2.0}) {
                QString measure;
                EXPECT_TRUE(CaptionFits(*saveButton, ratio, &measure))
                    << saveButton->text().toStdString() << " at " << ratio << "x: " << measure.toStdString();
            }
        }
        for (QPushButton* command : buttons)
            for (const qreal ratio : {1.0, 2.0}) {
                QString measure;
                EXPECT_TRUE(CaptionFits(*command, ratio, &measure))
                    << command->text().toStdString() << " at " << ratio << "x: " << measure.toStdString();
            }
        window.reset();
    }
}

}  // namespace
}  // namespace tarvolin::testing
