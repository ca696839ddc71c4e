/*
 * Keeps the game's settings in QSettings, addressed by section and key. Reads turn whatever is
 * stored into text first and fall back to the caller's default; writes change the values in
 * memory, and Flush forces them out and reports the result.
 */
#include "app/settings_store.h"

#include <QStringList>
#include <QVariant>

namespace tarko {
namespace {

// Joins the two with a slash, which QSettings takes as its group separator. The sizes are passed
// on because a string_view need not end in a null character.
QString KeyPath(std::string_view section, std::string_view key) {
    return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) + '/' +
           QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

// A hand-edited INI value with a comma comes back as a list; the game only knows texts.
QString AsText(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList) {
        return value.toStringList().join(QStringLiteral(", "));
    }
    return value.toString();
}

}  // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(std::make_unique<QSettings>(QStringLiteral("Vellicor"), QStringLiteral("tarko"))) {}

QtSettingsStore::QtSettingsStore(const QString& path)
    : settings_(std::make_unique<QSettings>(path, QSettings::IniFormat)) {}

int QtSettingsStore::GetProfileInt(std::string_view section, std::string_view key,
                                   int defaultValue) {
    const QVariant value = settings_->value(KeyPath(section, key));
    if (!value.isValid()) {
        return defaultValue;
    }
    bool ok = false;
    // The whole text must be a number: " 12 " gives 12, while "12a", "1, 2", an empty text or a
    // number beyond int gives the default.
    const int number = AsText(value).trimmed().toInt(&ok);
    return ok ? number : defaultValue;
}

std::string QtSettingsStore::GetProfileString(std::string_view section, std::string_view key,
                                              std::string_view defaultValue) {
    const QVariant value = settings_->value(KeyPath(section, key));
    if (!value.isValid()) {
        return std::string(defaultValue);
    }
    // A key that is present but empty gives an empty text, not the default.
    return AsText(value).toStdString();
}

void QtSettingsStore::WriteProfileInt(std::string_view section, std::string_view key, int value) {
    settings_->setValue(KeyPath(section, key), value);
}

void QtSettingsStore::WriteProfileString(std::string_view section, std::string_view key,
                                         std::string_view value) {
    settings_->setValue(KeyPath(section, key),
                        QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}

bool QtSettingsStore::Flush() {
    // setValue alone may leave the file unwritten for a while, so the status is asked only after
    // sync.
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

}  // namespace tarko
