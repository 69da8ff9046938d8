/*
 * Maps language codes, argument lists and system locale lists to the Language enum, and keeps the
 * language of the run in a file-local variable.
 */
#include "Language.h"

namespace quinx {

namespace {
Language g_current = Language::French;
}

std::optional<Language> languageOfCode(const QString &code)
{
    // Surrounding spaces and case are ignored: " FR " gives French.
    const QString c = code.trimmed().toLower();
    if (c == QLatin1String("fr"))
        return Language::French;
    if (c == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

QString codeOf(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("fr");
}

Language languageOfLocale(const QStringList &uiLanguages)
{
    if (uiLanguages.isEmpty())
        return Language::English;
    const QString first = uiLanguages.first().toLower();
    // Only the first entry counts: "fr", "fr-CA" or "fr_BE" give French, while ["en-US", "fr-FR"]
    // gives English.
    return first == QLatin1String("fr") || first.startsWith(QLatin1String("fr-"))
                   || first.startsWith(QLatin1String("fr_"))
               ? Language::French
               : Language::English;
}

std::optional<Language> languageOfArguments(const QStringList &arguments)
{
    // Index 0 is skipped; the first --lang found decides even when its code is unknown, so a later
    // valid one is never read.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments.at(i);
        // A trailing --lang with no value is passed over.
        if (arg == QLatin1String("--lang") && i + 1 < arguments.size())
            return languageOfCode(arguments.at(i + 1));
        if (arg.startsWith(QLatin1String("--lang=")))
            return languageOfCode(arg.mid(7));
    }
    return std::nullopt;
}

Language chooseLanguage(std::optional<Language> commandLine, const QString &stored, const QStringList &uiLanguages)
{
    if (commandLine)
        return *commandLine;
    if (const auto chosen = languageOfCode(stored))
        return *chosen;
    return languageOfLocale(uiLanguages);
}

Language currentLanguage() { return g_current; }

void setCurrentLanguage(Language language) { g_current = language; }

} // namespace quinx
