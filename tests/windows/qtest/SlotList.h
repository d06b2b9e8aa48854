#pragma once

#include <QObject>

#include <functional>
#include <string>
#include <vector>

namespace QTest {

// A test class's test functions, each with the function that fills its data table, if any.
class SlotList {
public:
    using Call = std::function<void(QObject&)>;

    struct Slot {
        std::string name;
        Call test;
        Call data;
    };

    void Add(const char* name, Call test, Call data = nullptr) { slots_.push_back({name, std::move(test), std::move(data)}); }
    const std::vector<Slot>& All() const { return slots_; }

private:
    std::vector<Slot> slots_;
};

} // namespace QTest
