// The game's texts in the player's language: the translations built into the program, Qt's
// own for its dialogs, and the wording of the rules' texts at the window edge.
#pragma once

#include "files/PlayerText.h"

#include <QCoreApplication>
#include <QString>
#include <string>

namespace tarvolin {

// The translators' group every text of the game belongs to, the rules' wordings included.
class TranslationGroup {
    Q_DECLARE_TR_FUNCTIONS(Tarvolin)
};

// Where the system keeps Qt's own translations (qtbase_de.qm, ...).
QString SystemQtTranslationFolder();

// Installs the game's translation for `language` ("de", ...) and Qt's own for its dialogs and
// buttons, in place of those loaded before: Qt's from `qtFolder`, or where that has none, the
// copy built into the game. English, the empty code, installs only the game's English plural
// forms ("1 letter", "5 letters"): its other texts are the wordings themselves. Windows made
// before keep the texts they were made with.
void LoadTranslations(const std::string& language, const QString& qtFolder = SystemQtTranslationFolder());

// The language LoadTranslations last loaded: "de", ..., or empty for English.
QString PlayerLanguage();

// Where the game's translations are built in, and the name of the one for `language`.
QString GameTranslationFolder();
// Where the game's copies of Qt's translation are built in, for systems without one.
QString GameQtTranslationFolder();
QString GameTranslationName(const std::string& language);

// The text in the player's language; its arguments' bytes are shown as Windows-1252.
QString Translated(const PlayerText& text);

// The text of the general error report: the translated text, with a full stop after it when
// its last character takes one.
QString TranslatedErrorReport(const PlayerText& error);

}  // namespace tarvolin
