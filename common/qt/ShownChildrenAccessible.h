#pragma once

#include <QAccessibleWidget>

#include <QList>

// A window as assistive technology sees it: its children are the controls it shows, in their
// order. A hidden control is not there at all, rather than there and marked invisible, so that a
// user who cannot see the window finds what a sighted user finds and nothing more.
class ShownChildrenAccessible : public QAccessibleWidget {
public:
    ShownChildrenAccessible(QWidget* window, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

protected:
    // Whether a shown child control is told of; every one unless a window leaves some out.
    virtual bool Tells(const QWidget& child) const;

private:
    QList<QWidget*> ShownChildren() const;
};
