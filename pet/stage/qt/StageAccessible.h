#pragma once

#include <QAccessibleWidget>

class StageNarration;

// The stage as assistive technology sees it: an animation named for the pet's stage whose
// description says what shows on it (see StageView), with one child, the speech bubble's words.
// The light items it draws are no widgets, so without it the stage would be an empty filler.
class StageAccessible : public QAccessibleWidget {
public:
    explicit StageAccessible(QWidget* stage);

    // Registers the stage's and the bubble's interfaces with Qt, once.
    static void Install();

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    StageNarration* Narration() const;
};
