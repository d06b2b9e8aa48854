#pragma once

#include <QTest>

#include <string>

// Lets failed comparisons of label texts print the texts.
namespace QTest {
template <>
inline char* toString(const std::string& text)
{
    return qstrdup(("\"" + text + "\"").c_str());
}
} // namespace QTest
