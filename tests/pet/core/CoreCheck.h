#pragma once

#include <cstdio>
#include <functional>
#include <sstream>
#include <string>

// A small check for the tests of what every skin shares: they link nothing of Qt, so that the
// same programs build and run wherever the core does. Each case names its rule; a failed check
// prints where and what, and the program's exit code counts the failed cases.
namespace CoreCheck {

inline int& FailedChecks()
{
    static int failed = 0;
    return failed;
}

inline int& FailedCases()
{
    static int failed = 0;
    return failed;
}

template <class A, class B>
bool Equal(const A& actual, const B& expected, const char* what, const char* file, int line)
{
    if (actual == expected)
        return true;
    std::ostringstream text;
    text << actual << " != " << expected;
    std::printf("%s:%d: %s: %s\n", file, line, what, text.str().c_str());
    ++FailedChecks();
    return false;
}

inline bool True(bool condition, const char* what, const char* file, int line)
{
    if (!condition) {
        std::printf("%s:%d: not true: %s\n", file, line, what);
        ++FailedChecks();
    }
    return condition;
}

inline void Case(const std::string& rule, const std::function<void()>& body)
{
    const int before = FailedChecks();
    body();
    const bool passed = FailedChecks() == before;
    FailedCases() += passed ? 0 : 1;
    std::printf("%s: %s\n", passed ? "PASS" : "FAIL", rule.c_str());
}

inline int Finish()
{
    return FailedCases() == 0 ? 0 : 1;
}

} // namespace CoreCheck

#define CHECK(condition) CoreCheck::True((condition), #condition, __FILE__, __LINE__)
#define CHECK_EQ(actual, expected) CoreCheck::Equal((actual), (expected), #actual, __FILE__, __LINE__)
