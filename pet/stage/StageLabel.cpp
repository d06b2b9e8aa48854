#include "stage/StageLabel.h"

#include "stage/StageColours.h"

#include <QLabel>
#include <QPainter>

StageLabel::StageLabel(StageBox& stage, const QString& text)
    : StageItem(stage)
    , caption(text)
{
}

void StageLabel::setFont(const QFont& font)
{
    labelFont = font;
    ContentChanged();
}

void StageLabel::adjustSize()
{
    // Measured by a label itself, once, so the word takes exactly a label's size.
    QLabel measure(caption);
    measure.setFont(labelFont);
    measure.adjustSize();
    resize(measure.size());
}

void StageLabel::Paint(QPainter& painter) const
{
    painter.setFont(labelFont);
    painter.setPen(StageColours::Ink);
    painter.drawText(geometry(), Qt::AlignLeft | Qt::AlignVCenter, caption);
}
