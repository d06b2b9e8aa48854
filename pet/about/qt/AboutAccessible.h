#pragma once

#include "common/qt/ShownChildrenAccessible.h"

// The about box as assistive technology sees it: a dialog whose children are the controls a
// sighted user sees. A hidden control (the extra's button, picture and joke, until they show) is
// not there at all, rather than there and marked invisible: it would give the secret away. The
// etched rule is decoration and is left out too.
class AboutAccessible : public ShownChildrenAccessible {
public:
    explicit AboutAccessible(QWidget* box);

    // Registers the about box's interfaces (the box and its links) with Qt, once.
    static void Install();

protected:
    bool Tells(const QWidget& child) const override;
};
