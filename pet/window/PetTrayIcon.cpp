#include "PetTrayIcon.h"

#include "TrayGuard.h"

PetTrayIcon::PetTrayIcon(QObject* parent)
    : QObject(parent)
{
}

QString PetTrayIcon::Tip()
{
    return QStringLiteral("QUIBBLON").leftJustified(63, QLatin1Char(' '));
}

void PetTrayIcon::Add(const QIcon& programIcon)
{
    // Shown even when no notification area exists yet: Qt adds the icon as soon as one appears
    // (and again if it restarts), so a pet started before the panel still gets its icon.
    if (icon != nullptr)
        return;
    icon = std::make_unique<QSystemTrayIcon>(programIcon);
    icon->setToolTip(Tip());
    // Queued, so the menu a right click opens runs after the icon has finished its own mouse
    // handling rather than inside it.
    connect(icon.get(), &QSystemTrayIcon::activated, this, &PetTrayIcon::Icon_Activated, Qt::QueuedConnection);
    icon->show();
}

void PetTrayIcon::Remove()
{
    if (icon == nullptr)
        return;
    icon->hide();
    // A notification from this icon may still be on its way through the event loop.
    icon.release()->deleteLater();
}

void PetTrayIcon::Icon_Activated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        emit Notified(TrayGuard::kLeftButtonUp);
        break;
    case QSystemTrayIcon::DoubleClick:
        emit Notified(TrayGuard::kLeftDoubleClick);
        break;
    case QSystemTrayIcon::Context:
        emit Notified(TrayGuard::kRightButtonUp);
        break;
    case QSystemTrayIcon::MiddleClick:
        emit Notified(TrayGuard::kMiddleButtonUp);
        break;
    case QSystemTrayIcon::Unknown:
        break;
    }
}
