/*
 * Finds "click.wav" in the current directory and then in the program's own directory, as absolute
 * paths; Find takes the first one, or an empty string when neither exists.
 */
#include "ClickSoundFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ClickSoundFile {

QStringList Candidates()
{
    const QString name = QString::fromLatin1(kName);
    QStringList found;
    for (const QString& folder : {QDir::currentPath(), QCoreApplication::applicationDirPath()}) {
        const QFileInfo file(QDir(folder), name);
        // When both folders are the same, the file is listed once.
        if (file.isFile() && !found.contains(file.absoluteFilePath()))
            found.append(file.absoluteFilePath());
    }
    return found;
}

QString Find()
{
    const QStringList found = Candidates();
    return found.isEmpty() ? QString() : found.first();
}

} // namespace ClickSoundFile
