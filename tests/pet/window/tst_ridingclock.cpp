#include "pet/window/qt/RidingClock.h"

#include <QtTest>

#include <cstdint>
#include <memory>
#include <vector>

// The needs clock's ticks on a fake clock: they ride along with another clock's ticks within the
// allowance, come on their own (late by the allowance) otherwise, keep to their schedule, never
// burst after a stall, and honour stop and restart, also from inside a tick.
class RidingClockTest : public QObject {
    Q_OBJECT

    std::int64_t now = 0;
    std::vector<std::int64_t> ticks;

    // A one-second clock on the fake time, started now, whose ticks are noted.
    std::unique_ptr<RidingClock> StartedClock()
    {
        auto clock = std::make_unique<RidingClock>(nullptr, [this] { return now; });
        connect(clock.get(), &RidingClock::timeout, this, [this] { ticks.push_back(now); });
        clock->setInterval(1000);
        clock->start();
        return clock;
    }

private slots:
    void init()
    {
        now = 0;
        ticks.clear();
    }

    void aTickWithinTheAllowanceOfAnotherClocksTickRidesAlong_data()
    {
        QTest::addColumn<std::int64_t>("otherTickAt");
        QTest::addColumn<bool>("rides");
        QTest::newRow("too early") << std::int64_t{899} << false;
        QTest::newRow("earliest") << std::int64_t{900} << true;
        QTest::newRow("on time") << std::int64_t{1000} << true;
        QTest::newRow("late, before the own timer") << std::int64_t{1099} << true;
    }
    void aTickWithinTheAllowanceOfAnotherClocksTickRidesAlong()
    {
        QFETCH(std::int64_t, otherTickAt);
        QFETCH(bool, rides);
        const auto clock = StartedClock();
        QCOMPARE(clock->OwnTimerDelay(), std::int64_t{1100});
        now = otherTickAt;
        clock->RideAlong();
        QCOMPARE(ticks.size(), std::size_t(rides ? 1 : 0));
        if (rides) // the next tick keeps to the schedule: due at 2000, its own timer at 2100
            QCOMPARE(clock->OwnTimerDelay(), 2100 - otherTickAt);
    }

    void aWalkingClockTakesEveryTickAlongAndTheRateStaysExact()
    {
        // The other clock ticks every 200 ms, 30 ms out of step with the schedule.
        const auto clock = StartedClock();
        for (now = 30; now <= 10030; now += 200)
            clock->RideAlong();
        const std::vector<std::int64_t> expected{1030, 2030, 3030, 4030, 5030, 6030, 7030, 8030, 9030, 10030};
        QCOMPARE(ticks, expected);
    }

    void withNoOtherTickTheOwnTimerTicksOneIntervalApart()
    {
        const auto clock = StartedClock();
        for (int i = 0; i < 3; ++i) {
            now += clock->OwnTimerDelay();
            clock->OwnTimerElapsed();
        }
        const std::vector<std::int64_t> expected{1100, 2100, 3100};
        QCOMPARE(ticks, expected);
        QCOMPARE(clock->OwnTimerDelay(), std::int64_t{1000});
    }

    void afterAStallOneTickComesAndTheScheduleStartsAfresh()
    {
        const auto clock = StartedClock();
        now = 60000; // the machine slept
        clock->OwnTimerElapsed();
        clock->RideAlong();
        QCOMPARE(ticks, std::vector<std::int64_t>{60000});
        QCOMPARE(clock->OwnTimerDelay(), std::int64_t{1100});
    }

    void stoppedOrRestartedTheClockTicksNoSooner()
    {
        const auto clock = StartedClock();
        now = 950;
        clock->stop();
        QVERIFY(!clock->isActive());
        clock->RideAlong();
        clock->OwnTimerElapsed();
        QVERIFY(ticks.empty());
        // Restarted by a new interval: the next tick is one full interval away.
        clock->start();
        now = 1500;
        clock->setInterval(1000);
        now = 2399;
        clock->RideAlong();
        QVERIFY(ticks.empty());
        now = 2400;
        clock->RideAlong();
        QCOMPARE(ticks, std::vector<std::int64_t>{2400});
    }

    void aTickThatStopsTheClockLeavesItStopped()
    {
        const auto clock = StartedClock();
        connect(clock.get(), &RidingClock::timeout, clock.get(), &RidingClock::stop);
        now = 1000;
        clock->RideAlong();
        QVERIFY(!clock->isActive());
        now = 2000;
        clock->RideAlong();
        clock->OwnTimerElapsed();
        QCOMPARE(ticks, std::vector<std::int64_t>{1000});
    }

    void theOwnTimerRunsOnTheEventLoop()
    {
        RidingClock clock;
        int count = 0;
        connect(&clock, &RidingClock::timeout, this, [&count] { ++count; });
        clock.setInterval(10);
        clock.start();
        QTRY_VERIFY(count >= 2);
    }
};

QTEST_GUILESS_MAIN(RidingClockTest)
#include "tst_ridingclock.moc"
