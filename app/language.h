// The player's language: the languages Tarko speaks, the one the desktop asks for, the stored
// choice, and the translators that make Qt's and the game's texts speak it.
#pragma once

#include <QString>
#include <QTranslator>
#include <array>
#include <string_view>

#include "game/settings.h"

namespace tarko {

struct LanguageName {
    const char* code;     // as in the catalogues' names: "de", "pt_BR"
    const char* ownName;  // the language's name in itself, as the options dialog lists it
};

inline constexpr std::array<LanguageName, 10> kLanguages{{
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"es", "Español"},
    {"it", "Italiano"},
    {"pt_BR", "Português (Brasil)"},
    {"nl", "Nederlands"},
    {"pl", "Polski"},
    {"ru", "Русский"},
    {"ja", "日本語"},
    {"zh_CN", "简体中文"},
}};

/// English, the language of the sources, as a choice of its own: a desktop in another language
/// can choose it.
inline constexpr LanguageName kEnglish{"en", "English"};

/// The store's key of the chosen language: one of kLanguages' codes, "en" for English, or empty
/// for the desktop's.
inline constexpr std::string_view kLanguageKey = "language";

/// Whether `code` is one of the languages Tarko has a translation into.
bool IsKnownLanguage(const QString& code);
/// Whether `code` can be chosen: one of those, or English.
bool IsChoosableLanguage(const QString& code);

/// The code Tarko speaks for the locale name `locale` ("de_AT.UTF-8", "pt_BR", "zh_SG"), or empty
/// when it speaks none of that language (English, C, POSIX, anything unknown).
QString LanguageOfLocale(const QString& locale);

/// The desktop's language as the environment gives it: LANGUAGE (a list, first known entry wins)
/// unless the messages' locale (LC_ALL, else LC_MESSAGES, else LANG) is C or unset, then that
/// locale. Empty means English.
QString DesktopLanguage();

/// The stored choice: a choosable code, or empty (the desktop's language) when unset or unknown.
QString ReadLanguage(SettingsStore& store);
void WriteLanguage(SettingsStore& store, const QString& code);

/// The language in force for a choice: the choice itself (empty for English), or the desktop's
/// when it is empty.
QString EffectiveLanguage(const QString& choice);

/// The translators of the game's catalogue and Qt's own texts, installed in the application.
class Translation {
public:
    /// Speaks `code` (empty: English) from the start.
    explicit Translation(const QString& code) { Use(code); }
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;
    ~Translation();

    /// Speaks `code` (empty: English) from now on; every widget hears a LanguageChange.
    void Use(const QString& code);
    const QString& code() const { return code_; }

private:
    void Remove();

    QTranslator game_;
    QTranslator qt_;
    bool gameInstalled_ = false;
    bool qtInstalled_ = false;
    QString code_;  // empty: English
    bool used_ = false;
};

}  // namespace tarko
