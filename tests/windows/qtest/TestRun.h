/*
 * Runs each chosen test function of a SlotList against a QObject: it calls the function's data
 * function, if any, to fill a fresh TestTable, then calls the test once per row, or once with no
 * row when the table stays empty. Two statics hold the name being run and whether it has failed.
 * Fail reads and sets them for its message, so it only reports under the right name while Exec is
 * running. RunFunction installs its table as TestTable::Current and clears it afterwards, so code
 * in the data and test functions reaches the table only through those statics.
 */
#pragma once

#include <SlotList.h>
#include <TestTable.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace QTest {

// Runs a test class's functions in their order, each once per row of its data table, and prints
// Qt's PASS and FAIL lines; the exit code counts the failed functions, as Qt's does.
class TestRun {
public:
    TestRun(const char* className, const SlotList& list) : className(className), list(list) {}

    // Only marks the current row as failed and prints where; it returns normally, so the test
    // function goes on unless its caller returns.
    static void Fail(const std::string& what, const char* file, int line)
    {
        Failed() = true;
        std::printf("FAIL!  : %s %s\n   Loc: [%s(%d)]\n", Current().c_str(), what.c_str(), file, line);
    }

    int Exec(QObject& test, int argc, char** argv)
    {
        std::printf("********* Start testing of %s *********\n", className.c_str());
        int passed = 0;
        int failed = 0;
        for (const SlotList::Slot& slot : list.All()) {
            if (!Chosen(slot.name, argc, argv))
                continue;
            (RunFunction(test, slot) ? passed : failed) += 1;
        }
        std::printf("Totals: %d passed, %d failed\n********* Finished testing of %s *********\n", passed, failed,
                    className.c_str());
        std::fflush(stdout);
        return failed;
    }

private:
    static bool& Failed()
    {
        static bool failed = false;
        return failed;
    }
    static std::string& Current()
    {
        static std::string current;
        return current;
    }

    // With no arguments every function runs; otherwise only those whose name equals an argument
    // exactly, e.g. "prog foo bar" runs foo and bar only.
    static bool Chosen(const std::string& name, int argc, char** argv)
    {
        if (argc < 2)
            return true;
        for (int i = 1; i < argc; ++i)
            if (name == argv[i])
                return true;
        return false;
    }

    bool RunFunction(QObject& test, const SlotList::Slot& slot)
    {
        TestTable table;
        TestTable::Current() = &table;
        TestTable::CurrentRow() = nullptr;
        const std::string function = className + "::" + slot.name + "()";
        if (slot.data) {
            // Set before the data function runs so that a failure reported there names the
            // function itself.
            Current() = function;
            slot.data(test);
        }
        bool passed = true;
        if (table.Rows().empty()) {
            passed = RunRow(test, slot, function, nullptr);
        } else {
            // RunRow is left of the && so every row still runs after an earlier row has failed.
            for (const QTestData& row : table.Rows())
                passed = RunRow(test, slot, className + "::" + slot.name + "(" + row.Tag() + ")", &row) && passed;
        }
        if (passed)
            std::printf("PASS   : %s\n", function.c_str());
        TestTable::Current() = nullptr;
        return passed;
    }

    static bool RunRow(QObject& test, const SlotList::Slot& slot, const std::string& name, const QTestData* row)
    {
        Current() = name;
        Failed() = false;
        // A null row tells the test function that it has no data table.
        TestTable::CurrentRow() = row;
        slot.test(test);
        std::fflush(stdout);
        return !Failed();
    }

    std::string className;
    const SlotList& list;
};

} // namespace QTest
