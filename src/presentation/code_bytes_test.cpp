/*
 * Tests the surveys of a code's bytes, first against places and counts written out by hand, then,
 * where SSE2 is there, against each other on random lists. The word survey serves as the yardstick
 * for the vector one.
 */
#include "presentation/code_bytes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace duelcalc {
namespace {

// Only the first `separators` places count; what lies past them in the array is left over from
// whole-word writes and must not be compared.
std::vector<std::size_t> Ends(const CodeBytes& survey) {
  return {survey.ends.begin(),
          survey.ends.begin() + static_cast<std::ptrdiff_t>(survey.separators)};
}

TEST(CodeBytes, SurveysTheBytesOfLists) {
  // The 17 commas and the "/" at place 20 lie across the edges of the 8-byte and 16-byte chunks,
  // where places need the chunk's offset added.
  const struct {
    std::string lists;
    std::vector<std::size_t> ends;
    std::size_t slashes;
    std::size_t minus_signs;
    bool only_code_bytes;
  } cases[] = {
      {"", {}, 0, 0, true},
      {"1,-22/333", {1, 5}, 1, 1, true},
      {",,,,,,,,,,,,,,,,,", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 0, 0, true},
      {"0123456789012345678-/", {20}, 1, 1, true},
      {"1.5", {}, 0, 0, false},
      {"12 ", {}, 0, 0, false},
      {std::string("1,\0", 3), {1}, 0, 0, false},
      {"1,2\xD0\x90", {1}, 0, 0, false},
      {"5,#", {1}, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lists);
    for (const CodeBytes& survey : {SurveyInWords(c.lists), SurveyCode(c.lists)}) {
      EXPECT_EQ(Ends(survey), c.ends);
      EXPECT_EQ(survey.slashes, c.slashes);
      EXPECT_EQ(survey.minus_signs, c.minus_signs);
      EXPECT_EQ(survey.only_code_bytes, c.only_code_bytes);
    }
  }
}

#if defined(__SSE2__)
// Lists of every length up to the longest, mostly of the bytes of codes: sixteen at a time and
// eight at a time, the surveys agree.
TEST(CodeBytes, SurveysInVectorsAsInWords) {
  constexpr std::string_view kBytes = "0123456789,,,,--//. #\x80\xFF";
  constexpr std::size_t kCodeBytes = 18;  // up to the "."
  // A fixed seed, so that a failing run comes back the same.
  std::mt19937 random(5);
  for (int run = 0; run < 20000; ++run) {
    std::string lists(random() % (kLongestPlainLists + 1), '0');
    // Without the plain half, nearly every long list would hold some foreign byte, and
    // only_code_bytes would hardly be tested as true.
    const bool plain = run % 2 == 0;  // of code bytes only
    for (char& byte : lists) byte = kBytes[random() % (plain ? kCodeBytes : kBytes.size())];
    SCOPED_TRACE(lists);
    const CodeBytes words = SurveyInWords(lists);
    const CodeBytes vectors = SurveyInVectors(lists);
    ASSERT_EQ(Ends(words), Ends(vectors));
    ASSERT_EQ(words.slashes, vectors.slashes);
    ASSERT_EQ(words.minus_signs, vectors.minus_signs);
    ASSERT_EQ(words.only_code_bytes, vectors.only_code_bytes);
  }
}
#endif

}  // namespace
}  // namespace duelcalc
