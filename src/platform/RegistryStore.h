// The user's registry store: an INI-style text file whose sections are key paths written as in
// a .reg file ("[Software\Microsoft\...]") and whose lines are "Name=value".
// Our own parser, because section names hold backslashes that QSettings would reinterpret.
#pragma once

#include <QString>

namespace rv {

class RegistryStore {
public:
    explicit RegistryStore(QString filePath) : path_(std::move(filePath)) {}

    // $XDG_CONFIG_HOME/reel-vortex/HKEY_CURRENT_USER.ini (~/.config/... by default).
    static QString userStorePath();

    // The value `name` under `key`, or an empty text when the file, key or value is missing.
    // Key and value names compare without regard to letter case, as the registry does.
    QString value(const QString& key, const QString& name) const;

    // Pure parsing step, for tests: looks the value up in the text of a store file.
    static QString valueIn(const QString& text, const QString& key, const QString& name);

private:
    QString path_;
};

}  // namespace rv
