/*
 * Keeps the always-on-top choice in the per-user QSettings store under the program's name, section
 * and key. Read opens the store afresh each time, takes "False" when the value is missing and
 * passes the text through FromText. Save writes "True" or "False".
 */
#include "AlwaysOnTopSetting.h"

#include <QSettings>

namespace AlwaysOnTopSetting {
namespace {

const QString kApplication = QStringLiteral("QUIBBLON");
const QString kSection = QStringLiteral("Settings");
const QString kKey = QStringLiteral("Always on top");

} // namespace

Reading FromText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return Reading::True;
    bool isNumber = false;
    // Text that is neither "True" nor a number, empty text and "False" included, leaves isNumber
    // false and reads as False.
    const double number = trimmed.toDouble(&isNumber);
    return isNumber && number != 0.0 ? Reading::True : Reading::False;
}

QString ToText(bool on)
{
    return on ? QStringLiteral("True") : QStringLiteral("False");
}

bool Read()
{
    // The program's name serves as both the organisation and the application of the store.
    QSettings settings(kApplication, kApplication);
    settings.beginGroup(kSection);
    return FromText(settings.value(kKey, ToText(false)).toString()) == Reading::True;
}

void Save(bool on)
{
    QSettings settings(kApplication, kApplication);
    settings.beginGroup(kSection);
    settings.setValue(kKey, ToText(on));
}

} // namespace AlwaysOnTopSetting
