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
std::vector<std::unique_ptr<QTranslator>> installed;

void Install(const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder)) return;
    QCoreApplication::installTranslator(translator.get());
    installed.push_back(std::move(translator));
}

}  // namespace

QString GameTranslationFolder()
{
    return QStringLiteral(":/i18n");
}

QString GameTranslationName(const std::string& language)
{
    return QStringLiteral("tarvolin_") + QString::fromStdString(language);
}

QString PlayerLanguage()
{
    return loadedLanguage;
}

void LoadTranslations(const std::string& language)
{
    for (const auto& translator : installed) QCoreApplication::removeTranslator(translator.get());
    installed.clear();
    loadedLanguage = QString::fromStdString(language);
    // English has a translation too, holding only the plural forms of its counted texts.
    Install(GameTranslationName(language.empty() ? EnglishPlurals : language), GameTranslationFolder());
    if (language.empty()) return;
    Install(QStringLiteral("qtbase_") + loadedLanguage, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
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
