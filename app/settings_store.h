// The settings store of the desktop program: QSettings under the maker "Vellicor" and the
// application name, every key in the group "tarko".
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

#include "game/settings.h"

namespace tarko {

class QtSettingsStore : public SettingsStore {
public:
    /// The user's store: ~/.config/Vellicor/tarko.conf (or below $XDG_CONFIG_HOME).
    QtSettingsStore();
    /// A store in the INI file at `path`, for the tests.
    explicit QtSettingsStore(const QString& path);

    /// Returns the stored integer; `defaultValue` when the key is missing or not a 32-bit number.
    int GetProfileInt(std::string_view section, std::string_view key, int defaultValue) override;
    /// Returns the stored text; `defaultValue` when the key is missing.
    std::string GetProfileString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) override;
    void WriteProfileInt(std::string_view section, std::string_view key, int value) override;
    void WriteProfileString(std::string_view section, std::string_view key,
                            std::string_view value) override;
    /// Writes the file; false when it could not be written (the values stay in memory).
    bool Flush() override;

private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace tarko
