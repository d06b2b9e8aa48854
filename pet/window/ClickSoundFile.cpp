#include "ClickSoundFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ClickSoundFile {

QString Find()
{
    const QString name = QString::fromLatin1(kName);
    for (const QString& folder : {QDir::currentPath(), QCoreApplication::applicationDirPath()}) {
        const QFileInfo file(QDir(folder), name);
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}

} // namespace ClickSoundFile
