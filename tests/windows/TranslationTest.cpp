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
#include <QFile>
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
        {"Swedish of Finland", {{"LANG", "sv_FI.UTF-8"}}, "Kör! (&G)", "Välj en ordlista för att spela.",
         "Vill du verkligen starta ett nytt spel?", "Filen hittades inte.", "Poäng"},
        {"Indonesian", {{"LANG", "id_ID.UTF-8"}}, "Mulai (&G)", "Silakan pilih daftar kata untuk bermain.",
         "Anda yakin ingin memulai permainan baru?", "Berkas tidak ditemukan.", "Skor"},
        // Portugal plays the Brazilian texts, and Norwegian the Bokmål ones.
        {"Portuguese of Portugal", {{"LANG", "pt_PT.UTF-8"}}, "Jo&gar", "Escolha uma lista de palavras para jogar.",
         "Deseja mesmo começar uma nova partida?", "Arquivo não encontrado.", "Pontos"},
        {"Norwegian", {{"LANG", "no_NO.UTF-8"}}, "Start (&G)", "Velg en ordliste for å spille.",
         "Vil du virkelig starte et nytt spill?", "Filen ble ikke funnet.", "Poeng"},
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

TEST_F(TranslationTest, EachLanguageWordsACountInThePluralFormTheCountNeeds)
{
    // French takes the singular for 0 as for 1; the others only for 1. The statistics box is a
    // rules' text, whose count the window hands to the translation.
    const struct {
        const char* language;
        int count;
        QString newWord;
        QString statistics;
    } cases[] = {
        {"", 1, "New word of 1 letter.", "1/9 guessed"},
        {"", 5, "New word of 5 letters.", "5/9 guessed"},
        {"fr", 0, "Nouveau mot de 0 lettre.", "0/9 trouvé"},
        {"fr", 5, "Nouveau mot de 5 lettres.", "5/9 trouvés"},
        {"es", 0, "Nueva palabra de 0 letras.", "0/9 acertadas"},
        {"es", 1, "Nueva palabra de 1 letra.", "1/9 acertada"},
        {"it", 1, "Nuova parola di 1 lettera.", "1/9 indovinata"},
        {"it", 2, "Nuova parola di 2 lettere.", "2/9 indovinate"},
        {"nl", 1, "Nieuw woord met 1 letter.", "1/9 geraden"},
        {"de", 1, "Neues Wort mit 1 Buchstaben.", "1/9 erraten"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        LoadTranslations(c.language);
        EXPECT_EQ(SpokenNews({.id = NewsId::NewWord, .letters = c.count}), c.newWord);
        EXPECT_EQ(Translated(PlayerText(GameWordings::Guessed, c.count, {std::string("9")})), c.statistics);
    }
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
        {"ca", "&Obre", "Cancel\u00B7la", "&Enganxa"},
        {"pt_BR", "&Abrir", "Cancelar", "C&olar"},
        {"pl", "&Otwórz", "Anuluj", "&Wklej"},
        {"da", "&Åbn", "Annuller", "&Sæt ind"},
        // The system has no Qt translation of these: the game's own copy speaks.
        {"sv", "&Öppna", "Avbryt", "Klistra &in"},
        {"nb", "&Åpne", "Avbryt", "&Lim inn"},
        {"id", "&Buka", "Batal", "&Tempel"},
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

TEST_F(TranslationTest, QtsTranslationOnTheSystemComesBeforeTheGamesCopyWhichStandsInWhereItIsMissing)
{
    // A system folder whose "Swedish" is Qt's German, so it is told apart from the game's copy.
    TempFolder withSwedish;
    TempFolder empty;
    ASSERT_TRUE(QFile::copy(SystemQtTranslationFolder() + QStringLiteral("/qtbase_de.qm"),
                            QString::fromStdString(withSwedish.File("qtbase_sv.qm"))));
    LoadTranslations("sv", QString::fromStdString(withSwedish.path()));
    EXPECT_EQ(QtTextsShown().open, "&Öffnen");
    LoadTranslations("sv", QString::fromStdString(empty.path()));
    EXPECT_EQ(QtTextsShown().open, "&Öppna");
    // The folder is where every language's Qt translation is looked for; the game has no copy of German.
    LoadTranslations("de", QString::fromStdString(empty.path()));
    EXPECT_EQ(QtTextsShown().open, "&Open");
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
