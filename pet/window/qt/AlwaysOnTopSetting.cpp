#include "pet/window/qt/AlwaysOnTopSetting.h"

#include "pet/core/AlwaysOnTopText.h"

#include <QSettings>

namespace AlwaysOnTopSetting {
namespace {

QString FromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Key()
{
    return FromView(AlwaysOnTopText::kKey);
}

} // namespace

bool Read()
{
    QSettings settings(FromView(AlwaysOnTopText::kApplication), FromView(AlwaysOnTopText::kApplication));
    settings.beginGroup(FromView(AlwaysOnTopText::kSection));
    const QByteArray text = settings.value(Key(), FromView(AlwaysOnTopText::ToText(false))).toString().toUtf8();
    return AlwaysOnTopText::FromText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())))
        == AlwaysOnTopText::Reading::True;
}

void Save(bool on)
{
    QSettings settings(FromView(AlwaysOnTopText::kApplication), FromView(AlwaysOnTopText::kApplication));
    settings.beginGroup(FromView(AlwaysOnTopText::kSection));
    settings.setValue(Key(), FromView(AlwaysOnTopText::ToText(on)));
}

} // namespace AlwaysOnTopSetting
