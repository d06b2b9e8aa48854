#pragma once

#include <QObject>
#include <QSystemTrayIcon>

#include <cstdint>
#include <memory>

// The pet's icon in the notification area. It reports what happens over the icon as the classic
// mouse message numbers that TrayGuard decodes. Without a notification area the program runs
// without an icon until one appears.
class PetTrayIcon : public QObject {
    Q_OBJECT

public:
    explicit PetTrayIcon(QObject* parent = nullptr);

    // "QUIBBLON" and blanks, 63 characters in all, as the icon's tip has always read.
    static QString Tip();

    void Add(const QIcon& icon);
    void Remove();
    bool IsAdded() const { return icon != nullptr; }

signals:
    void Notified(std::int32_t message);

private:
    void Icon_Activated(QSystemTrayIcon::ActivationReason reason);

    std::unique_ptr<QSystemTrayIcon> icon;
};
