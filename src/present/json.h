// JSON in UTF-8, written straight into a string: the form in which results go to a program and
// to the web page's script; and read, the form in which the page's script sends its texts.
//
//   JsonWriter(out).Open().Key("probability").Number(52).Key("band").Null().Close();
//     appends {"probability":52,"band":null}
#ifndef DUELCALC_PRESENT_JSON_H_
#define DUELCALC_PRESENT_JSON_H_

#include <cstddef>
#include <cstdint>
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

/// Reads one JSON text a value at a time, each value by the call that expects its kind: false
/// wherever the text is not what is expected, and nothing read after that means anything.
///
///   JsonReader in(R"({"code": "v1/...", "owned": [1, 2]})");
///   in.Object([&](std::string_view key) { return ...read key's value...; }) && in.AtEnd()
class JsonReader {
 public:
  explicit JsonReader(std::string_view in) : in_(in) {}

  /// {"name": value, ...}, each member's value read by `member(name)`, false to stop.
  template <class Member>
  bool Object(Member member) {
    if (!Take('{')) return false;
    if (Take('}')) return true;
    do {
      std::string key;
      if (!String(key) || !Take(':') || !member(std::string_view(key))) return false;
    } while (Take(','));
    return Take('}');
  }

  /// [value, ...], each read by `element()`, false to stop.
  template <class Element>
  bool List(Element element) {
    if (!Take('[')) return false;
    if (Take(']')) return true;
    do {
      if (!element()) return false;
    } while (Take(','));
    return Take(']');
  }

  /// A string, its escapes undone, in UTF-8; a lone surrogate becomes U+FFFD.
  bool String(std::string& out);
  /// A whole number from 0 to 32767, as JSON writes it: digits, no leading zero.
  bool Number(std::int16_t& out);
  /// Whether nothing but blanks is left.
  bool AtEnd();

 private:
  void Blank();
  /// Takes `c` after any blanks.
  bool Take(char c);
  bool Hex4(char32_t& out);

  std::string_view in_;
  std::size_t at_ = 0;
};

}  // namespace duelcalc

#endif  // DUELCALC_PRESENT_JSON_H_
