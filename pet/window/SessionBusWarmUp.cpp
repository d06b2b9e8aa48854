/*
 * Starts the connection thread on construction and joins it on destruction.
 */
#include "SessionBusWarmUp.h"

#include <QDBusConnection>

SessionBusWarmUp::SessionBusWarmUp()
    : connecting([] { QDBusConnection::sessionBus(); })
{
}

SessionBusWarmUp::~SessionBusWarmUp()
{
    connecting.join();
}
