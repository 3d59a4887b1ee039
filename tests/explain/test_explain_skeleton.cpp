/*
 * Compiles against the explanation header and passes once the test binary links.
 */
#include "ExplanationWindows.h"

#include <gtest/gtest.h>

TEST(ExplainLibrary, Links) { SUCCEED(); }
