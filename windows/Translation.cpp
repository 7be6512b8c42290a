// Loading the translations, and wording the rules' texts in the player's language.
#include "windows/Translation.h"

#include "files/Errors.h"
#include "windows/TextCodec.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <QVector>

#include <memory>
#include <vector>

namespace tarvolin {

namespace {

// Each %1..%9 replaced by its argument in one pass, so that an argument holding "%2" stays
// as it is; the same rule as the English form of a text.
QString Fill(const QString& wording, const QVector<QString>& arguments)
{
    QString text;
    for (qsizetype i = 0; i < wording.size(); ++i) {
        const char16_t next = i + 1 < wording.size() ? wording[i + 1].unicode() : u'\0';
        const qsizetype index = static_cast<qsizetype>(next) - u'1';
        if (wording[i] == u'%' && next >= u'1' && next <= u'9' && index < arguments.size()) {
            text += arguments[index];
            ++i;
        } else {
            text += wording[i];
        }
    }
    return text;
}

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
    if (language.empty()) return;
    Install(GameTranslationName(language), GameTranslationFolder());
    Install(QStringLiteral("qtbase_") + loadedLanguage, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString Translated(const PlayerText& text)
{
    if (!text.wording()) return ToDisplay(text.bytes());
    QVector<QString> arguments;
    for (const PlayerText& argument : text.arguments()) arguments.append(Translated(argument));
    return Fill(TranslationGroup::tr(text.wording()), arguments);
}

QString TranslatedErrorReport(const PlayerText& error)
{
    QString text = Translated(error);
    if (!text.isEmpty() && TakesFullStop(text.back().unicode())) text += u'.';
    return text;
}

}  // namespace tarvolin
