#pragma once

#include "pet/stage/qt/SceneItem.h"

#include <QFont>
#include <QString>

// A label on the stage with a transparent background (the word "BIF"): only its text is drawn,
// in ink, left-aligned and centred vertically in its place, as a label draws it.
class SceneWord : public SceneItem {
public:
    SceneWord(StageScene& stage, const QString& text);

    const QString& text() const { return caption; }
    const QFont& font() const { return labelFont; }
    void setFont(const QFont& font);
    // Takes the size a label takes for its text in its font.
    void adjustSize();

    void Paint(QPainter& painter) const override;

private:
    QString caption;
    QFont labelFont;
};
