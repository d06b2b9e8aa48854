/*
 * Holds one test function's data table and, through two statics, the table and row in use while
 * TestRun runs it. Columns come first, each with its C++ type; NewRow then makes a row and
 * QTestData::Append fills it, checking each value against the column at its position. Rows live in
 * a deque, so the reference NewRow returns stays valid as more rows are added.
 */
#pragma once

#include <QTestData>

#include <any>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <typeindex>
#include <vector>

namespace QTest {

// The data table of one test function: named, typed columns and the rows added to them.
class TestTable {
public:
    struct Column {
        std::string name;
        std::type_index type;
    };

    // TestRun points this at its table for the length of one function's run and sets it back to
    // null afterwards.
    static TestTable*& Current()
    {
        static TestTable* table = nullptr;
        return table;
    }
    static const QTestData*& CurrentRow()
    {
        static const QTestData* row = nullptr;
        return row;
    }

    void AddColumn(const char* name, std::type_index type) { columns.push_back({name, type}); }
    QTestData& NewRow(std::string tag) { return rows.emplace_back(*this, std::move(tag)); }
    const std::vector<Column>& Columns() const { return columns; }
    const std::deque<QTestData>& Rows() const { return rows; }

    // A linear search by exact name; an unknown column is a mistake in the test, so the process
    // exits with code 2 instead of returning.
    std::size_t IndexOf(const char* name) const
    {
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (columns[i].name == name)
                return i;
        std::printf("QFETCH: no column named %s\n", name);
        std::exit(2);
    }

private:
    std::vector<Column> columns;
    std::deque<QTestData> rows;
};

} // namespace QTest

// Qt converts a 64-bit whole number given to an int column; anything else of another type is a
// mistake in the test.
inline void QTestData::Append(std::type_index type, std::any value)
{
    const auto& columns = table->Columns();
    // Values fill the columns in order, so the count so far is the index of the column this value
    // belongs to.
    if (values.size() >= columns.size()) {
        std::printf("Row %s has more values than the table has columns\n", tag.c_str());
        std::exit(2);
    }
    const std::type_index expected = columns[values.size()].type;
    // E.g. the literal 5LL given to an int column is stored as the int 5; the cast truncates any
    // value outside int's range.
    if (type == std::type_index(typeid(long long)) && expected == std::type_index(typeid(int))) {
        value = static_cast<int>(std::any_cast<long long>(value));
        type = expected;
    }
    // The same conversion for a long given to an int column.
    if (type == std::type_index(typeid(long)) && expected == std::type_index(typeid(int))) {
        value = static_cast<int>(std::any_cast<long>(value));
        type = expected;
    }
    if (type != expected) {
        std::printf("Row %s: the value for column %s is of another type than the column\n", tag.c_str(),
                    columns[values.size()].name.c_str());
        std::exit(2);
    }
    values.push_back(std::move(value));
}
