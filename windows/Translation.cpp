// Loading the translations, and wording the rules' texts in the player's language.
#include "windows/Translation.h"

#include "files/Errors.h"
#include "files/Placeholders.h"
#include "windows/TextCodec.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <QVector>

#include <memory>
#include <vector>

namespace tarvolin {

namespace {

// The code of English's own translation, which holds only its plural forms.
constexpr const char* EnglishPlurals = "en";

QString loadedLanguage;
// Owns the translators, since Qt keeps only a pointer to each one installed.
std::vector<std::unique_ptr<QTranslator>> installed;

// Whether the translation `name` was found in `folder` and installed.
bool Install(const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder)) return false;
    QCoreApplication::installTranslator(translator.get());
    installed.push_back(std::move(translator));
    return true;
}

}  // namespace

QString GameTranslationFolder()
{
    return QStringLiteral(":/i18n");
}

QString GameQtTranslationFolder()
{
    return QStringLiteral(":/i18n/qt");
}

QString GameTranslationName(const std::string& language)
{
    return QStringLiteral("tarvolin_") + QString::fromStdString(language);
}

QString SystemQtTranslationFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QString PlayerLanguage()
{
    return loadedLanguage;
}

void LoadTranslations(const std::string& language, const QString& qtFolder)
{
    for (const auto& translator : installed) QCoreApplication::removeTranslator(translator.get());
    installed.clear();
    loadedLanguage = QString::fromStdString(language);
    // English has a translation too, holding only the plural forms of its counted texts.
    Install(GameTranslationName(language.empty() ? EnglishPlurals : language), GameTranslationFolder());
    if (language.empty()) return;
    // Qt's own translation, kept up to date with Qt by the system, comes first; the game's copy
    // stands in for a language whose system has none.
    const QString qtName = QStringLiteral("qtbase_") + loadedLanguage;
    if (!Install(qtName, qtFolder)) Install(qtName, GameQtTranslationFolder());
}

QString Translated(const PlayerText& text)
{
    if (!text.wording()) return ToDisplay(text.bytes());
    QVector<QString> arguments;
    for (const PlayerText& argument : text.arguments()) arguments.append(Translated(argument));
    // Qt puts the count in for %n, after choosing the plural form it needs; -1 is Qt's "no count".
    return FillPlaceholders(TranslationGroup::tr(text.wording(), nullptr, text.count().value_or(-1)), arguments);
}

QString TranslatedErrorReport(const PlayerText& error)
{
    QString text = Translated(error);
    if (!text.isEmpty() && TakesFullStop(text.back().unicode())) text += u'.';
    return text;
}

}  // namespace tarvolin
