/*
 * Exposes the narration's current speech to Qt accessibility as a read-only text notification;
 * every query reads the words afresh from the narration's view, and the parent is the stage
 * widget's interface.
 */
#include "pet/stage/qt/SpeechAccessible.h"

#include "pet/stage/qt/StageNarration.h"

#include <QWidget>

SpeechAccessible::SpeechAccessible(StageNarration* told)
    : QAccessibleObject(told)
    , narration(*told)
{
}

void* SpeechAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleObject::interface_cast(type);
}

QString SpeechAccessible::Words() const
{
    return narration.View().Speech();
}

QAccessibleInterface* SpeechAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(&narration.Stage());
}

QString SpeechAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? Words() : QString();
}

QAccessible::State SpeechAccessible::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    const QWidget& stage = narration.Stage();
    // Empty words or a hidden stage mark the notification invisible, which
    // StageAccessible::childAt checks before answering a point.
    state.invisible = Words().isEmpty() || !stage.isVisible();
    return state;
}

// The bubble runs along the stage's top (stage pixels 0, 0; 69 x 14).
QRect SpeechAccessible::rect() const
{
    const QWidget& stage = narration.Stage();
    if (!stage.isVisible())
        return {};
    // The rectangle has a fixed size and sits at the stage's top-left corner in screen
    // coordinates.
    return QRect(stage.mapToGlobal(QPoint(0, 0)), QSize(69, 14));
}

void SpeechAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString SpeechAccessible::text(int startOffset, int endOffset) const
{
    // Offsets past the words' length give a shorter or empty string, as mid clamps them.
    return Words().mid(startOffset, endOffset - startOffset);
}

int SpeechAccessible::characterCount() const
{
    return static_cast<int>(Words().size());
}

QString SpeechAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    // No attributes exist, so the run at the offset is empty.
    return {};
}
