/*
 * Runs AnswerCommandLine on parsed options with streams in memory and checks its status and what
 * lands on each output. AnswerInUtf8 serves the tests of wording: it joins a converting stream for
 * the program's texts and a plain one for arguments into one buffer, so messages can be compared
 * as UTF-8. The last test uses an output that fails instead.
 */
#include "terminal/command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "limited_output.h"
#include "terminal/exit_status.h"
#include "terminal/utf8_output.h"

namespace duelcalc {
namespace {

/// One standard stream in memory, its texts in UTF-8.
struct Utf8Stream {
  // Declared first because members are built in this order: `utf8` takes the buffer of `raw`, and
  // `text` takes `utf8`.
  std::ostringstream raw;
  Utf8Output utf8{*raw.rdbuf()};
  std::ostream text{&utf8};
  // `raw` also stands in for `system`, so an argument's bytes arrive unconverted. The references
  // hold only while this object lives.
  Destination destination() { return {text, raw, raw}; }
};

struct Answer {
  int status;
  std::string out;
  std::string err;
};

// `arguments` leaves out the program's own name.
Answer AnswerInUtf8(std::vector<const char*> arguments) {
  Utf8Stream out;
  Utf8Stream err;
  const int status =
      AnswerCommandLine(ParseOptions(arguments), out.destination(), err.destination());
  return {status, out.raw.str(), err.raw.str()};
}

TEST(AnswerCommandLine, ShowsTheUsageAndTheVersion) {
  const Answer help = AnswerInUtf8({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Использование: duelcalc [--encoding=cp1251|utf-8]\n"));
  // The two spaces after 64 tie the match to the table of exit statuses.
  for (const char* named : {"--encoding=utf-8", "--version", "64  ", "Readme.txt"}) {
    EXPECT_NE(help.out.find(named), std::string::npos) << named;
  }
  // The last line says where Readme.txt is; tests/guide_test.sh sees that it is there.
  const std::size_t last_line = help.out.rfind('\n', help.out.size() - 2) + 1;
  // The search for `last_line` starts one byte before the closing newline; from the newline itself
  // it would find an empty last line.
  EXPECT_TRUE(help.out.substr(last_line).starts_with("Подробнее: ")) << help.out.substr(last_line);
  // The words used when no guide is found name Readme.txt too, so this does not depend on finding
  // one.
  EXPECT_NE(help.out.find("Readme.txt", last_line), std::string::npos);
  EXPECT_EQ(help.err, "");

  const Answer version = AnswerInUtf8({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "duelcalc " DUELCALC_VERSION "\n");
  EXPECT_EQ(version.err, "");
}

TEST(AnswerCommandLine, NamesTheFaultyArgumentOnOneLine) {
  struct Case {
    std::vector<const char*> arguments;
    const char* message;
  };
  const Case cases[] = {
      {{"--bogus"}, "duelcalc: непонятный параметр «--bogus». Справка: duelcalc --help\n"},
      {{"--encoding=koi8-r"},
       "duelcalc: неизвестная кодировка «koi8-r»: можно cp1251 или utf-8. Справка: duelcalc "
       "--help\n"},
      {{"--encoding"},
       "duelcalc: после «--encoding» нужна кодировка: cp1251 или utf-8. Справка: duelcalc "
       "--help\n"},
      {{"--best", "--explain"},
       "duelcalc: параметр «--best» работает только вместе с «--batch». Справка: duelcalc "
       "--help\n"},
      {{"--batch", "--best", "--changes=ch 2"},
       "duelcalc: непонятное число замен в «--changes=ch 2»: после «--changes=» нужна одна цифра "
       "от 0 до 9. Справка: duelcalc --help\n"},
      {{"--batch", "--safest", "--changes=2", "--changes=3"},
       "duelcalc: параметр «--changes» можно дать только один раз, а «--changes=3» - второй. "
       "Справка: duelcalc --help\n"},
      {{"--batch", "--changes=2"},
       "duelcalc: параметр «--changes» работает только вместе с «--best» или «--safest». "
       "Справка: duelcalc --help\n"},
      {{"--batch", "--best", "--safest"},
       "duelcalc: параметры «--best» и «--safest» не работают вместе. Справка: duelcalc --help\n"},
      // An argument's own bytes are passed on as they came, but for control characters.
      {{"ответы\n\x1B[2J\u009B2J\x7F"},
       "duelcalc: непонятный параметр «ответы??[2J?2J?». Справка: duelcalc --help\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const Answer answer = AnswerInUtf8(c.arguments);
    EXPECT_EQ(answer.status, kUsageError);
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.err, c.message);
  }
}

// Every control character, in either kind of faulty argument, reaches the terminal as "?": the
// ASCII ones, DEL, and U+0080 to U+009F as UTF-8 writes them. The characters just past them are
// shown as they are.
TEST(AnswerCommandLine, ShowsNoControlCharacterOfAnArgument) {
  // Holds 64 strings: 31 ASCII controls, DEL, and 32 pairs led by 0xC2. Zero is left out, since it
  // would end the argument.
  std::vector<std::string> controls;
  for (char c = 1; c < 0x20; ++c) controls.push_back(std::string(1, c));
  controls.push_back("\x7F");
  // Counts in int, because a signed char cannot hold 0x80.
  for (int second = 0x80; second <= 0x9F; ++second) {
    controls.push_back(std::string("\xC2") + static_cast<char>(second));
  }
  for (const bool encoding : {false, true}) {
    for (const std::string& control : controls) {
      // The letters on both sides show that each control becomes exactly one "?" and takes no
      // neighbour with it.
      const std::string argument = "a" + control + "b";
      const std::string given = encoding ? "--encoding=" + argument : argument;
      testing::Message bytes;
      // The mask undoes sign extension, so 0xC2 prints as c2 and not ffffffc2.
      for (const char c : control) bytes << ' ' << std::hex << (static_cast<int>(c) & 0xFF);
      SCOPED_TRACE(testing::Message()
                   << (encoding ? "an encoding" : "an argument") << " with" << bytes);
      const Answer answer = AnswerInUtf8({given.c_str()});
      EXPECT_EQ(answer.status, kUsageError);
      EXPECT_NE(answer.err.find("«a?b»"), std::string::npos) << answer.err;
    }
    // Space and "~" border the ASCII controls and DEL, and U+00A0 follows U+009F. U+00C2 is C3 82
    // in UTF-8: its second byte is in the range of the controls, but its first is not 0xC2.
    for (const char* shown : {" ", "~", "\u00A0", "\u00C2", "ж"}) {
      const std::string argument = std::string("a") + shown + "b";
      const std::string given = encoding ? "--encoding=" + argument : argument;
      SCOPED_TRACE(given);
      EXPECT_NE(AnswerInUtf8({given.c_str()}).err.find("«" + argument + "»"), std::string::npos);
    }
  }
}

TEST(AnswerCommandLine, SaysWhenTheUsageCannotBeWritten) {
  for (const auto failure : {LimitedOutput::kOnWrite, LimitedOutput::kOnFlush}) {
    SCOPED_TRACE(failure);
    // The usage is far longer than 10 bytes, so it cannot fit whichever way the output fails.
    LimitedOutput full(10, failure);
    std::ostream out(&full);
    std::ostringstream err;
    const int status =
        AnswerCommandLine(ParseOptions({{"--help"}}), {out, out, out}, {err, err, err});
    // The 0 that help asks for must give way, also when the failure shows only at the flush in
    // Finish.
    EXPECT_EQ(status, static_cast<int>(ExitStatus::kOutputFailed));
    EXPECT_EQ(err.str(), kOutputFailedNotice);
  }
}

}  // namespace
}  // namespace duelcalc
