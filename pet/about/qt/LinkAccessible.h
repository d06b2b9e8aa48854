#pragma once

#include <QAccessibleWidget>

class ClickLabel;

// A link of the about box (the four link labels and the icon) as assistive technology sees it: a
// link named by its words, its address (the control's tag) as its description and as its
// hyperlink target, and a press action that is a whole primary click (red, blue, the address
// opened). It has no children: what lies on it is part of its picture. A click label with no
// address is no link, only its text.
class LinkAccessible : public QAccessibleWidget, public QAccessibleHyperlinkInterface {
public:
    explicit LinkAccessible(ClickLabel* link);

    // The property the about box keeps each link's address in.
    static constexpr const char* kTagProperty = "Tag";

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // QAccessibleHyperlinkInterface
    QString anchor() const override;
    QString anchorTarget() const override { return Address(); }
    int startIndex() const override { return 0; }
    int endIndex() const override { return static_cast<int>(anchor().size()); }
    bool isValid() const override { return QAccessibleWidget::isValid(); }

private:
    QString Address() const;
};
