#include "terminal/breakdown.h"

#include <gtest/gtest.h>

TEST(Breakdown, Placeholder) {}
