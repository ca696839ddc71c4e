// The player's language.
#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>

namespace tarko {

// The match is exact, case included: "pt_BR" is known, "pt" and "pt_br" are not, and neither is
// "en" nor an empty code.
bool IsKnownLanguage(const QString& code) {
    for (const LanguageName& language : kLanguages) {
        if (code == QLatin1String(language.code)) {
            return true;
        }
    }
    return false;
}

bool IsChoosableLanguage(const QString& code) {
    return code == QLatin1String(kEnglish.code) || IsKnownLanguage(code);
}

// "de_AT.UTF-8" is cut to "de_AT", then to "de", which is known; "en_GB" ends as "en", which is
// not in kLanguages, and so gives empty.
QString LanguageOfLocale(const QString& locale) {
    // "ll_CC.codeset@modifier": the codeset and the modifier say nothing of the language.
    QString name = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
    if (language == QLatin1String("pt")) {
        return QStringLiteral("pt_BR");  // the one Portuguese Tarko speaks
    }
    if (language == QLatin1String("zh")) {
        // The second part may be a script instead of a country: "zh-Hans" gives "HANS" and so
        // zh_CN, while "zh_TW" gives empty.
        const QString country = name.section(QLatin1Char('_'), 1, 1).toUpper();
        // Simplified characters are read in China and Singapore; elsewhere Chinese is written in
        // traditional ones, which Tarko does not speak.
        const bool simplified = country.isEmpty() || country == QLatin1String("CN") ||
                                country == QLatin1String("SG") || country == QLatin1String("HANS");
        return simplified ? QStringLiteral("zh_CN") : QString();
    }
    return IsKnownLanguage(language) ? language : QString();
}

QString DesktopLanguage() {
    QString locale;
    // The first variable with a value decides alone; one set to nothing counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty()) {
            break;
        }
    }
    // This comes before LANGUAGE is read, so a C or unset locale means English whatever that list
    // holds.
    if (locale.isEmpty() || locale == QLatin1String("C") ||
        locale.startsWith(QLatin1String("C.")) || locale == QLatin1String("POSIX")) {
        return {};
    }
    for (const QString& entry : qEnvironmentVariable("LANGUAGE").split(QLatin1Char(':'))) {
        if (entry.isEmpty()) {
            continue;
        }
        // LanguageOfLocale gives empty for English as for an unknown language; without this test
        // "en:de" would skip on to German.
        if (entry.startsWith(QLatin1String("en"))) {
            return {};  // English comes first
        }
        const QString code = LanguageOfLocale(entry);
        if (!code.isEmpty()) {
            return code;
        }
    }
    return LanguageOfLocale(locale);
}

QString ReadLanguage(SettingsStore& store) {
    const QString code =
        QString::fromStdString(store.GetProfileString(kSettingsSection, kLanguageKey, ""));
    return IsChoosableLanguage(code) ? code : QString();
}

void WriteLanguage(SettingsStore& store, const QString& code) {
    store.WriteProfileString(kSettingsSection, kLanguageKey,
                             IsChoosableLanguage(code) ? code.toStdString() : std::string());
}

// Empty changes its meaning here: in a choice it stands for the desktop's language, in the result
// for English.
QString EffectiveLanguage(const QString& choice) {
    if (choice == QLatin1String(kEnglish.code)) {
        return {};
    }
    return IsKnownLanguage(choice) ? choice : DesktopLanguage();
}

Translation::~Translation() {
    Remove();
}

// The flags record what is installed, so a second call does nothing.
void Translation::Remove() {
    if (gameInstalled_) {
        QCoreApplication::removeTranslator(&game_);
        gameInstalled_ = false;
    }
    if (qtInstalled_) {
        QCoreApplication::removeTranslator(&qt_);
        qtInstalled_ = false;
    }
}

void Translation::Use(const QString& code) {
    const QString known = IsKnownLanguage(code) ? code : QString();
    // code_ starts out empty, the same as English; without used_ a first call for English would
    // return here and never load the plural forms.
    if (used_ && known == code_) {
        return;
    }
    // The old translators go first, since English installs none for Qt and a failed load installs
    // nothing.
    Remove();
    used_ = true;
    code_ = known;
    if (code_.isEmpty()) {
        // English needs only its plural forms ("1 game finished"), which the sources cannot give.
        if (game_.load(QStringLiteral(":/i18n/tarko_en"))) {
            gameInstalled_ = QCoreApplication::installTranslator(&game_);
        }
        return;
    }
    // Qt's own buttons (Yes, No, OK, Cancel) from Debian's translations of Qt.
    if (qt_.load(QStringLiteral("qtbase_") + code_,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
    }
    // Installed after Qt's: the translator installed last is searched first, so the game's wording
    // wins where both have a text.
    if (game_.load(QStringLiteral(":/i18n/tarko_") + code_)) {
        gameInstalled_ = QCoreApplication::installTranslator(&game_);
    }
}

}  // namespace tarko
