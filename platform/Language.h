#pragma once
// The language the program speaks: French (its own texts, the source of every translation) or
// English (translations/quinx_en.ts). Chosen once at the start from the command line (--lang), the
// choice stored by the Options menu, then the system's languages.
#include <QString>
#include <QStringList>
#include <optional>

namespace quinx {

enum class Language { French, English };

// The key of the stored choice in the settings (outside the data file).
inline QString languageSettingKey() { return QStringLiteral("langue"); }

// "fr" or "en" (any case); nothing for anything else.
std::optional<Language> languageOfCode(const QString &code);
QString codeOf(Language language);
// The system's interface languages in order (QLocale::uiLanguages()): French when the first one
// is French, English for any other.
Language languageOfLocale(const QStringList &uiLanguages);
// "--lang fr", "--lang=en" among the program's arguments; nothing when absent or unknown.
std::optional<Language> languageOfArguments(const QStringList &arguments);
// The command line first, then the stored choice, then the system.
Language chooseLanguage(std::optional<Language> commandLine, const QString &stored, const QStringList &uiLanguages);

// The language of this run (French until the start sets it).
Language currentLanguage();
void setCurrentLanguage(Language language);

} // namespace quinx
