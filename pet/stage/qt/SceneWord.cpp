#include "pet/stage/qt/SceneWord.h"

#include "pet/stage/qt/StageColours.h"

#include <QLabel>
#include <QPainter>

SceneWord::SceneWord(StageScene& stage, const QString& text)
    : SceneItem(stage)
    , caption(text)
{
}

void SceneWord::setFont(const QFont& font)
{
    labelFont = font;
    ContentChanged();
}

void SceneWord::adjustSize()
{
    // Measured by a label itself, once, so the word takes exactly a label's size.
    QLabel measure(caption);
    measure.setFont(labelFont);
    measure.adjustSize();
    resize(measure.size());
}

void SceneWord::Paint(QPainter& painter) const
{
    painter.setFont(labelFont);
    painter.setPen(StageColours::Ink);
    painter.drawText(geometry(), Qt::AlignLeft | Qt::AlignVCenter, caption);
}
