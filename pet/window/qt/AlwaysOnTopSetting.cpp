/*
 * Stores the always-on-top choice as text in one QSettings section, opening a fresh store for each
 * read and write. Read treats a missing value as off. Load and Choose tell the choice object what
 * was read, or what was chosen and whether saving it succeeded. Close saves only when that object
 * asks for it.
 */
#include "pet/window/qt/AlwaysOnTopSetting.h"

#include "pet/core/AlwaysOnTopText.h"

#include <QSettings>

namespace {

QString FromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Key()
{
    return FromView(AlwaysOnTopText::kKey);
}

// A fresh store object each time: another pet may have written the file since.
class Section {
public:
    Section()
        : settings(FromView(AlwaysOnTopText::kApplication), FromView(AlwaysOnTopText::kApplication))
    {
        settings.beginGroup(FromView(AlwaysOnTopText::kSection));
    }
    QSettings settings;
};

} // namespace

bool AlwaysOnTopSetting::Read()
{
    const std::string text = StoredText().value_or(std::string(AlwaysOnTopText::ToText(false)));
    return AlwaysOnTopText::FromText(text) == AlwaysOnTopText::Reading::True;
}

bool AlwaysOnTopSetting::Save(bool on)
{
    Section section;
    section.settings.setValue(Key(), FromView(AlwaysOnTopText::ToText(on)));
    // sync writes at once, so the status reflects this save.
    section.settings.sync();
    return section.settings.status() == QSettings::NoError;
}

std::optional<std::string> AlwaysOnTopSetting::StoredText()
{
    Section section;
    // A missing key gives nullopt, unlike a stored empty text.
    if (!section.settings.contains(Key()))
        return std::nullopt;
    return section.settings.value(Key()).toString().toStdString();
}

bool AlwaysOnTopSetting::Load()
{
    const bool on = Read();
    choice.Loaded(on);
    return on;
}

void AlwaysOnTopSetting::Choose(bool on)
{
    choice.Chosen(on, Save(on));
}

void AlwaysOnTopSetting::Close(bool on)
{
    // The stored text is read fresh and passed along with the current state to decide.
    if (choice.StoreAtClosing(on, StoredText()))
        Save(on);
}
