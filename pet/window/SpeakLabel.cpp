/*
 * Draws the caption in the pixel font over a stage-coloured fill, and resizes to the text's width
 * plus the margins whenever the text changes.
 */
#include "SpeakLabel.h"

#include "PetColours.h"
#include "PixelFont.h"

#include <QPainter>

SpeakLabel::SpeakLabel(QWidget* parent)
    : QWidget(parent)
{
    // The fill covers every pixel, so nothing beneath needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    SetText(QStringLiteral("YES"));
}

void SpeakLabel::SetText(const QString& text)
{
    caption = text;
    resize(kLeftMargin + PixelFont::TextWidth(text) + kRightMargin,
           kTopMargin + PixelFont::kGlyphHeight + kBottomMargin);
    update();
}

void SpeakLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), PetColours::Stage);
    PixelFont::Draw(painter, QPoint(kLeftMargin, kTopMargin), caption, PetColours::Ink);
}
