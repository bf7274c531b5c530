// A temporary folder for a test, with helpers to write and read files in it as raw bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace rv::test {

class TempFolder {
public:
    // The folder's path ending with "/", as the program holds folders.
    QString path() const { return dir_.path() + QLatin1Char('/'); }
    void write(const QString& name, const QByteArray& bytes) const;
    QByteArray read(const QString& name) const;
    bool exists(const QString& name) const;

private:
    QTemporaryDir dir_;
};

}  // namespace rv::test
