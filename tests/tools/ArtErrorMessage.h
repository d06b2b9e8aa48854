#pragma once

#include "tools/ArtError.h"

#include <QString>

// The message of the ArtError an action throws, or "no error" when it throws none.
template <typename Action>
QString ArtErrorMessage(Action action)
{
    try {
        action();
    } catch (const ArtError& error) {
        return QString::fromStdString(error.what());
    }
    return QStringLiteral("no error");
}
