/*
 * Tests QuitOnSignal with real signals raised inside the process. Each raise must leave the
 * callback uncalled until the event loop runs, and a burst of raises must collapse into one call.
 * Destroying the object must hand the default handlers back. QTRY_COMPARE spins the event loop
 * while it waits, which is where the call count is expected to change.
 */
#include "common/qt/QuitOnSignal.h"

#include <QtTest>

#include <csignal>

namespace {

// Reads the current disposition without changing it: with a null new action, sigaction only
// reports into current.
bool HandlerIsDefault(int signalNumber)
{
    struct sigaction current {};
    sigaction(signalNumber, nullptr, &current);
    return current.sa_handler == SIG_DFL;
}

} // namespace

// The signals that ask a program to end reach it as one call from the event loop.
class QuitOnSignalTest : public QObject {
    Q_OBJECT

private slots:
    void eachEndingSignalEndsFromTheEventLoopNotInsideTheHandler_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGINT") << SIGINT;
    }
    void eachEndingSignalEndsFromTheEventLoopNotInsideTheHandler()
    {
        QFETCH(int, signalNumber);
        int ends = 0;
        QuitOnSignal quit(QuitOnSignal::EndingSignals(), [&ends] { ++ends; });
        QCOMPARE(std::raise(signalNumber), 0);
        // The process is still here, and the handler only woke the loop.
        QCOMPARE(ends, 0);
        QTRY_COMPARE(ends, 1);
    }

    void aBurstOfSignalsEndsOnceAndALaterSignalAgain()
    {
        int ends = 0;
        QuitOnSignal quit(QuitOnSignal::EndingSignals(), [&ends] { ++ends; });
        std::raise(SIGTERM);
        std::raise(SIGINT);
        std::raise(SIGTERM);
        QTRY_COMPARE(ends, 1);
        // Twenty more milliseconds of event processing show that the three raises left no second,
        // late call behind.
        QTest::qWait(20);
        QCOMPARE(ends, 1);
        std::raise(SIGHUP);
        QTRY_COMPARE(ends, 2);
    }

    void onlyTheNamedSignalsAreTaken()
    {
        QVERIFY(HandlerIsDefault(SIGUSR1));
        {
            QuitOnSignal quit({SIGTERM}, [] {});
            QVERIFY(!HandlerIsDefault(SIGTERM));
            QVERIFY(HandlerIsDefault(SIGHUP));
            QVERIFY(HandlerIsDefault(SIGUSR1));
        }
        // Leaving the inner scope destroyed the object, which must hand SIGTERM back to the
        // default handler.
        QVERIFY(HandlerIsDefault(SIGTERM));
    }

    void aNewInstanceWorksAfterTheOldOneWent()
    {
        { QuitOnSignal first(QuitOnSignal::EndingSignals(), [] {}); }
        int ends = 0;
        QuitOnSignal second(QuitOnSignal::EndingSignals(), [&ends] { ++ends; });
        std::raise(SIGTERM);
        QTRY_COMPARE(ends, 1);
    }
};

QTEST_GUILESS_MAIN(QuitOnSignalTest)
#include "tst_quitonsignal.moc"
