#pragma once
// The locale a test program runs in, whatever locale its caller has: C with UTF-8 texts, whose
// decimal mark is the point. Qt's application object takes both the C library's locale and its
// own system locale from the environment, and the programs a test starts inherit that
// environment, so main calls this first, before the application object exists. A test of the
// comma path chooses its locale itself, case by case.

#include <cstdlib>

namespace varnok::test {

inline void RunInThePointLocale() {
    setenv("LC_ALL", "C.UTF-8", 1);
}

} // namespace varnok::test
