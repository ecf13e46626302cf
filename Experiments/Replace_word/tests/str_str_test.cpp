// str_str: plain left-to-right search.
#include "str_str.h"

#include "search_cases.h"

#include <gtest/gtest.h>

namespace {

TEST(StrStr, FindsTheFirstOccurrenceOrNull) {
    search_cases::expect_first_occurrence(str_str);
}

} // namespace
