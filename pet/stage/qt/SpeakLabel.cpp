/*
 * Holds the speech label's caption and rectangle inside the bubble, sizing it from the pixel
 * font's width, and reports the union of the old and new rectangles on each text change or move.
 */
#include "pet/stage/qt/SpeakLabel.h"

#include "pet/stage/qt/StageColours.h"
#include "pet/stage/qt/PixelFont.h"

#include <QPainter>

SpeakLabel::SpeakLabel(ChangeObserver observer)
    : changed(std::move(observer))
{
    SetText(QStringLiteral("YES"));
}

void SpeakLabel::SetText(const QString& text)
{
    const QRect before = place;
    caption = text;
    place.setSize(QSize(SpeechLabel::Width(PixelFont::TextWidth(text)), SpeechLabel::Height()));
    Changed(before);
}

void SpeakLabel::move(QPoint to)
{
    if (to == place.topLeft())
        return;
    const QRect before = place;
    place.moveTopLeft(to);
    Changed(before);
}

void SpeakLabel::Changed(const QRect& before) const
{
    // With no observer set, changes are kept but nobody is told.
    if (changed)
        changed(before | place);
}

void SpeakLabel::Paint(QPainter& painter, QPoint origin) const
{
    const QRect area = place.translated(origin);
    painter.fillRect(area, StageColours::Stage);
    PixelFont::Draw(painter, area.topLeft() + QPoint(kLeftMargin, kTopMargin), caption, StageColours::Ink);
}
