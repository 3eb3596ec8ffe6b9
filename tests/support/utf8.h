#pragma once
// Test texts are written in UTF-8 source: Q("…") makes the QString.
#include <QString>

namespace testing_support {

inline QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

}  // namespace testing_support
