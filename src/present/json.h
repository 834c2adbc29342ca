// JSON in UTF-8, written straight into a string: the form in which results go to a program and
// to the web page's script.
//
//   JsonWriter(out).Open().Key("probability").Number(52).Key("band").Null().Close();
//     appends {"probability":52,"band":null}
#ifndef DUELCALC_PRESENT_JSON_H_
#define DUELCALC_PRESENT_JSON_H_

#include <string>
#include <string_view>

#include "text/text.h"

namespace duelcalc {

/// Appends one JSON value, objects and lists nested in it, with the commas between their members.
class JsonWriter {
 public:
  explicit JsonWriter(std::string& out) : out_(out) {}

  JsonWriter& Open();       ///< {
  JsonWriter& Close();      ///< }
  JsonWriter& OpenList();   ///< [
  JsonWriter& CloseList();  ///< ]
  /// A member's name, plain ASCII: "name":
  JsonWriter& Key(std::string_view name);

  /// The shortest number that reads back to the same double: 52, 1.2, 0.30000000000000004.
  JsonWriter& Number(double number);
  /// A Windows-1251 text, as a string in UTF-8.
  JsonWriter& String(Text text);
  /// A text already in UTF-8, such as the page's words with characters that Windows-1251 lacks.
  JsonWriter& Utf8String(std::string_view utf8);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();

 private:
  /// Starts a value or a name: a comma where another came before it at the same level.
  void Next();

  std::string& out_;
  bool after_value_ = false;
};

}  // namespace duelcalc

#endif  // DUELCALC_PRESENT_JSON_H_
