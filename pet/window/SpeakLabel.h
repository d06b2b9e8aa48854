#pragma once

#include <QString>
#include <QWidget>

// lblSpeak: the bubble's text in ink on the stage colour, drawn in the pixel font. Like a label
// that sizes itself to its caption, it takes the size of its text plus a small margin.
class SpeakLabel : public QWidget {
    Q_OBJECT

public:
    explicit SpeakLabel(QWidget* parent);

    void SetText(const QString& text);
    const QString& Text() const { return caption; }

    // The margin around the text; with the label at (2, 2) in the bubble the outline keeps
    // the same gap on the left and right, and above and below.
    static constexpr int kLeftMargin = 2;
    static constexpr int kRightMargin = 0;
    static constexpr int kTopMargin = 2;
    static constexpr int kBottomMargin = 1;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption;
};
