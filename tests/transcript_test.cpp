// Whole runs: each input file in tests/transcripts and the dialogue it must produce, byte for
// byte. The expected dialogues are kept as UTF-8, so that they read well in a diff.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "dialogue/dialogue.h"
#include "limited_output.h"
#include "transcript_files.h"

namespace duelcalc {
namespace {

/// The dialogue as a reader sees it: Windows-1251 turned into UTF-8. The dialogue uses only ASCII
/// and the Cyrillic capitals and small letters; any other byte shows as "<?>".
std::string AsUtf8(Text dialogue) {
  std::string utf8;
  for (const char c : dialogue) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else if (byte >= 0xC0) {
      const unsigned code_point = 0x410 + (byte - 0xC0u);
      utf8 += static_cast<char>(0xC0 | (code_point >> 6));
      utf8 += static_cast<char>(0x80 | (code_point & 0x3F));
    } else {
      utf8 += "<?>";
    }
  }
  return utf8;
}

struct Transcript {
  const char* name;
  RunEnd status;
  Text notice;  ///< what standard error says
};

void PrintTo(const Transcript& t, std::ostream* os) {
  *os << t.name;
}

class TranscriptTest : public testing::TestWithParam<Transcript> {};

TEST_P(TranscriptTest, ProducesTheExpectedDialogue) {
  const Transcript& t = GetParam();
  const std::string base = std::string(DUELCALC_TEST_DATA) + "/" + t.name;
  std::istringstream in(TranscriptInput(t.name));
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(RunDuel(in, out, err), t.status);
  EXPECT_EQ(AsUtf8(out.str()), ReadFile(base + ".expected"));
  EXPECT_EQ(AsUtf8(err.str()), AsUtf8(t.notice));
}

constexpr Text kNoNotice = "";

// Output that fails anywhere, up to its very last byte, makes the run end with status 2 and
// say so, whether the run would have shown the result or found its input ended.
TEST_P(TranscriptTest, EndsWithStatusTwoWhenOutputFails) {
  const std::string input = TranscriptInput(GetParam().name);
  std::size_t full_size = 0;
  {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    RunDuel(in, out, err);
    full_size = out.str().size();
  }
  for (const auto failure : {LimitedOutput::kOnWrite, LimitedOutput::kOnFlush}) {
    for (const std::size_t accepted : {std::size_t{0}, full_size / 2, full_size - 1}) {
      SCOPED_TRACE(testing::Message() << "failure " << failure << ", accepted " << accepted);
      std::istringstream in(input);
      LimitedOutput limited(accepted, failure);
      std::ostream out(&limited);
      std::ostringstream err;
      EXPECT_EQ(RunDuel(in, out, err), RunEnd::kOutputFailed);
      EXPECT_EQ(AsUtf8(err.str()), AsUtf8(kOutputFailedNotice));
    }
  }
}

// A line of exactly 80 columns wraps at once on an 80-column console, which then adds an empty
// line: up to the first question, every line but the rows of stars, which the dialogue keeps as
// they are, ends by column 79, with tab stops every 8 columns. Each Windows-1251 byte takes one
// column.
TEST(Banner, FitsAnEightyColumnConsole) {
  std::istringstream in("");
  std::ostringstream out;
  std::ostringstream err;
  RunDuel(in, out, err);
  std::istringstream dialogue(out.str());
  for (std::string line; std::getline(dialogue, line);) {
    SCOPED_TRACE(AsUtf8(line));
    if (line.starts_with(std::string(80, '*'))) continue;
    std::size_t columns = 0;
    for (const char c : line) columns = c == '\t' ? (columns / 8 + 1) * 8 : columns + 1;
    EXPECT_LE(columns, 79u);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, TranscriptTest,
    testing::Values(
        // The banner and the attribute entry, then input ends at the first menu.
        Transcript{"attributes_only", RunEnd::kInputEnded, kInputEndedNotice},
        // Sword against axe, every category answered: 52.
        Transcript{"worked_run", RunEnd::kResultShown, kNoNotice},
        // The same answers with Windows line ends.
        Transcript{"worked_run_crlf", RunEnd::kResultShown, kNoNotice},
        // The enemy's armour 25 with all else valid, then the worked run's answers.
        Transcript{"late_rejection", RunEnd::kResultShown, kNoNotice},
        // The user's earrings 0 and the enemy's helmet 13 in one pass: one message.
        Transcript{"two_invalid_in_one_pass", RunEnd::kResultShown, kNoNotice},
        // A class answer of 9 in the second pass keeps the first pass's sword.
        Transcript{"class_answer_keeps_weapon", RunEnd::kResultShown, kNoNotice},
        // Sword 17 and armour 20, a rejected helmet, then no weapon and no armour: 50.
        Transcript{"none_after_an_item", RunEnd::kResultShown, kNoNotice},
        // "2 15" at the weapon class menu answers the class menu and the sword list.
        Transcript{"numbers_on_one_line", RunEnd::kResultShown, kNoNotice},
        // Letters where numbers belong: a message, and the value is read from the next line.
        Transcript{"not_a_number", RunEnd::kResultShown, kNoNotice},
        // Every weapon list on both sides over three passes, and the class-dependent items.
        Transcript{"every_weapon_list", RunEnd::kResultShown, kNoNotice},
        // Every class and type answer outside its menu in the first pass: no weapon, no armour.
        Transcript{"no_lists_in_first_pass", RunEnd::kResultShown, kNoNotice},
        // The report's shortest and longest results: a tie in strength and nothing else for the
        // user, 1; nothing at all for the enemy, 100.
        Transcript{"one_percent", RunEnd::kResultShown, kNoNotice},
        Transcript{"a_hundred_percent", RunEnd::kResultShown, kNoNotice}),
    [](const testing::TestParamInfo<Transcript>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace duelcalc
