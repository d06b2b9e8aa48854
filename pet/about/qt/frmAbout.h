#pragma once

#include "pet/core/HiddenExtra.h"

#include <QColor>
#include <QDialog>

#include <array>
#include <functional>

class ClickLabel;
class QLabel;
class QPushButton;

// The pet program's about box: title, version, links and a hidden extra behind a patch on the
// icon. Each showing builds a fresh box, so the extra always starts concealed.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    // Hands an address to the desktop; tests put a recorder here instead of a browser.
    using LinkOpener = std::function<void(const QString& address)>;
    // Shows a modal message with an OK button and returns when it is dismissed.
    using MessageShower = std::function<void(QWidget* owner, const QString& title, const QString& text)>;

    explicit frmAbout(QWidget* owner = nullptr);

    void setLinkOpener(LinkOpener opener);
    void setMessageShower(MessageShower shower);

private:
    void BuildIcon();
    void BuildLabels();
    void BuildLinks();
    void BuildLink(int index, const QRect& place, const QString& text, const QString& address);
    void BuildRule();
    void BuildButtons();
    void BuildExtras();
    void CentreOnScreen();

    void Form_Load();
    void cmdOK_Click();
    void lblLink_Click(int index);
    void lblLink_MouseDown(int index, Qt::MouseButton button);
    void lblLink_MouseUp(int index, Qt::MouseButton button);
    void picIcon_Click();
    void picHidden_Click();
    void btnHidden_Click();

    void OpenTag(const QWidget* holder);
    void ChildrenShown();

    LinkOpener openLink;
    MessageShower showMessage;
    HiddenExtra hiddenExtra;
    QColor linkColour;
    QColor pressedLinkColour;

    ClickLabel* picIcon = nullptr;
    ClickLabel* picHidden = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    std::array<ClickLabel*, 4> lblLink{};
    std::array<QWidget*, 2> Line1{};
    QLabel* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* btnHidden = nullptr;
    QLabel* picZibble = nullptr;
    QLabel* lblZibble = nullptr;
};
