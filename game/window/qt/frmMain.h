/*
 * Declares the game window, which implements Board privately and owns the GameForm rules, the
 * Module1 they use and its own child controls. Member order matters: the controls are created in
 * their initializers with this window as their parent, and module1 is declared before rules, which
 * holds references to this window and to module1.
 */
#pragma once

#include "game/rules/Board.h"
#include "game/window/qt/CommandButton.h"
#include "game/rules/FormCaptions.h"
#include "game/rules/GameForm.h"
#include "game/rules/Module1.h"
#include "game/window/qt/TargetImage.h"
#include "common/qt/WindowOnScreen.h"

#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <array>

class Clock;
class RandomSource;

// The game window: shows what the rules decide and forwards its events to them.
class frmMain final : public QWidget, private Board {
    Q_OBJECT

public:
    frmMain(Clock& clock, RandomSource& random, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Board's display hooks are kept private, so only code holding a Board reference, such as the
    // rules, calls them.
    void ShowLabelText(GameLabel label, const std::string& text) override;
    void SetTargetVisibility(int target, Visibility visibility) override;
    void SetStartGameAvailability(Availability availability) override;

    void SetUpWindow();
    void SetUpControls();
    void SetUpTargets();
    void SetUpFocusOrder();
    void ConnectEvents();
    QLabel* LabelFor(GameLabel label) const;

    QPixmap background;
    CommandButton* Command1 = new CommandButton(FormCaptions::command1, this);
    CommandButton* Command2 = new CommandButton(FormCaptions::command2, this);
    CommandButton* Command3 = new CommandButton(FormCaptions::command3, this);
    QLabel* Label1 = new QLabel(FormCaptions::label1, this);
    QLabel* Label2 = new QLabel(FormCaptions::label2, this);
    QLabel* Label3 = new QLabel(FormCaptions::label3, this);
    QLabel* Label4 = new QLabel(FormCaptions::label4, this);
    QLabel* Label5 = new QLabel(FormCaptions::label5, this);
    QLabel* Label6 = new QLabel(FormCaptions::label6, this);
    // Filled by SetUpTargets at index target - 1.
    std::array<TargetImage*, targetCount> images{};
    Module1 module1;
    // Declared after module1, so module1 is built before rules and destroyed after it.
    GameForm rules{*this, module1};
    // Within reach of the mouse while the screens change, title bar and all.
    WindowOnScreen onScreen{*this, ScreenPlacement::Shape::Rectangle};
};
