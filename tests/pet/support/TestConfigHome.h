#pragma once

#include <QSettings>
#include <QTemporaryDir>
#include <QtGlobal>

// Points the per-user settings store at a fresh folder, so a test never reads or writes the
// user's own configuration. Keep it alive for the whole test case.
class TestConfigHome {
public:
    TestConfigHome()
    {
        qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    }

    QString Path() const { return folder.path(); }

    // Writes the stored text exactly as given, or removes the value.
    static void Store(const QVariant& value)
    {
        QSettings settings(QStringLiteral("QUIBBLON"), QStringLiteral("QUIBBLON"));
        if (value.isValid())
            settings.setValue(QStringLiteral("Settings/Always on top"), value);
        else
            settings.remove(QStringLiteral("Settings/Always on top"));
        settings.sync();
    }

    static QVariant Stored()
    {
        QSettings settings(QStringLiteral("QUIBBLON"), QStringLiteral("QUIBBLON"));
        return settings.value(QStringLiteral("Settings/Always on top"));
    }

private:
    QTemporaryDir folder;
};
