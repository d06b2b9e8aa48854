/*
 * Looks for click.wav in the current directory, then the program's folder, then the data folder
 * derived from the program's folder.
 */
#include "sound/ClickSoundFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef QUIBBLON_DATA_FROM_PROGRAM
#error "QUIBBLON_DATA_FROM_PROGRAM: the data folder's path relative to the program's folder"
#endif

namespace ClickSoundFile {

QStringList Candidates()
{
    const QString name = QString::fromLatin1(kName);
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString folders[] = {
        QDir::currentPath(),
        programFolder,
        QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(QUIBBLON_DATA_FROM_PROGRAM))),
    };
    QStringList found;
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder), name);
        const QString path = file.absoluteFilePath();
        // A folder resolving to an already-listed path, such as a current directory equal to the
        // program folder, adds no second entry.
        if (file.isFile() && !found.contains(path))
            found.append(path);
    }
    return found;
}

QString Find()
{
    const QStringList found = Candidates();
    return found.isEmpty() ? QString() : found.first();
}

} // namespace ClickSoundFile
