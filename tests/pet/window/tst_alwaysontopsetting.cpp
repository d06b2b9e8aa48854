/*
 * Tests AlwaysOnTopSetting against a configuration folder that TestConfigHome redirects once for
 * the whole run. TestConfigHome::Store puts a raw QVariant into the store and Stored reads it
 * back, so each test first sets the stored value it needs, then reads or writes through the
 * setting. The static Read, Save and StoredText work on the store directly. Instances add Load,
 * Choose and Close, and the tests show that closing writes only when the store lacks this pet's
 * choice, so one pet cannot overwrite another pet's newer value.
 */
#include "pet/window/qt/AlwaysOnTopSetting.h"
#include "tests/pet/support/TestConfigHome.h"

#include <QtTest>

#include <memory>

// The saved "Always on top" choice: read by the platform's boolean rule, written as True/False.
class AlwaysOnTopSettingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestConfigHome> home;

private slots:
    // The home lives for the whole run, so every test shares one store and must set it before
    // relying on it.
    void initTestCase() { home = std::make_unique<TestConfigHome>(); }

    // True and false match in any letter case; numeric text reads true when it is non-zero,
    // negatives and fractions included; any other text, empty text or no value reads false.
    void storedTextReadsByThePlatformsBooleanRule_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("readsTrue");
        QTest::newRow("True") << QVariant(QStringLiteral("True")) << true;
        QTest::newRow("true in small letters") << QVariant(QStringLiteral("true")) << true;
        QTest::newRow("TRUE in capitals") << QVariant(QStringLiteral("TRUE")) << true;
        QTest::newRow("False") << QVariant(QStringLiteral("False")) << false;
        QTest::newRow("false in small letters") << QVariant(QStringLiteral("false")) << false;
        QTest::newRow("one") << QVariant(QStringLiteral("1")) << true;
        QTest::newRow("minus one") << QVariant(QStringLiteral("-1")) << true;
        QTest::newRow("a fraction") << QVariant(QStringLiteral("0.5")) << true;
        QTest::newRow("zero") << QVariant(QStringLiteral("0")) << false;
        QTest::newRow("banana") << QVariant(QStringLiteral("banana")) << false;
        QTest::newRow("empty text") << QVariant(QString()) << false;
        QTest::newRow("no value") << QVariant() << false;
    }
    void storedTextReadsByThePlatformsBooleanRule()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, readsTrue);
        TestConfigHome::Store(stored);
        QCOMPARE(AlwaysOnTopSetting::Read(), readsTrue);
    }

    void savingWritesTheTextFormOfTheChoice_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("text");
        QTest::newRow("on") << true << QStringLiteral("True");
        QTest::newRow("off") << false << QStringLiteral("False");
    }
    void savingWritesTheTextFormOfTheChoice()
    {
        QFETCH(bool, on);
        QFETCH(QString, text);
        // The store starts out holding text that is not a boolean, so a Save that wrote nothing
        // would leave it in place and fail the comparison.
        TestConfigHome::Store(QStringLiteral("banana"));
        AlwaysOnTopSetting::Save(on);
        // Save writes capitalised True or False, and Read gives the same choice back.
        QCOMPARE(TestConfigHome::Stored().toString(), text);
        QCOMPARE(AlwaysOnTopSetting::Read(), on);
    }

    // Two pets over one store, each with its own setting object.
    void closingWritesOnlyWhatTheStoreDoesNotHoldFromThisPet()
    {
        TestConfigHome::Store(QVariant());
        AlwaysOnTopSetting a;
        AlwaysOnTopSetting b;
        // With nothing stored, Load reports false for both pets.
        QVERIFY(!a.Load());
        QVERIFY(!b.Load());
        // Choose writes at once: the store holds True before anyone closes.
        a.Choose(true);
        QCOMPARE(TestConfigHome::Stored().toString(), QStringLiteral("True"));
        // b never chose, and the store already holds a's True, so b's closing leaves it and its
        // false is not written.
        b.Close(false);
        QCOMPARE(TestConfigHome::Stored().toString(), QStringLiteral("True"));
        // Worked: the store now holds "spoilt", which is not a's True, so a's closing writes True
        // again.
        TestConfigHome::Store(QStringLiteral("spoilt"));
        a.Close(true);
        QCOMPARE(TestConfigHome::Stored().toString(), QStringLiteral("True"));
    }

    void aPetClosingWithNothingStoredWritesItsChoice()
    {
        TestConfigHome::Store(QVariant());
        AlwaysOnTopSetting pet;
        QVERIFY(!pet.Load());
        // With an empty store, closing writes even a choice that was never changed.
        pet.Close(false);
        QCOMPARE(TestConfigHome::Stored().toString(), QStringLiteral("False"));
    }

    void theStoredTextIsReadAsItIs()
    {
        TestConfigHome::Store(QVariant());
        // An empty store gives no value at all, rather than some text.
        QVERIFY(!AlwaysOnTopSetting::StoredText().has_value());
        TestConfigHome::Store(QStringLiteral("true"));
        // The text comes back exactly as stored: lower-case "true" stays lower-case, unlike what
        // Save writes.
        QCOMPARE(AlwaysOnTopSetting::StoredText().value_or(std::string()), std::string("true"));
    }

    void theStoreLivesInTheRedirectedConfigFolder()
    {
        // Save creates the file under the redirected home, inside a folder named after the
        // program.
        AlwaysOnTopSetting::Save(true);
        QVERIFY(QFile::exists(home->Path() + QStringLiteral("/QUIBBLON/QUIBBLON.conf")));
    }
};

// No widgets are used, so a GUI-less main is enough.
QTEST_GUILESS_MAIN(AlwaysOnTopSettingTest)
#include "tst_alwaysontopsetting.moc"
