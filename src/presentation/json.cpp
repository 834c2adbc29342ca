/*
 * Appends JSON text straight to one string, with no tree of values in between. The flag
 * after_value_ carries the state from call to call: it says whether the next item needs a comma
 * first. Nesting is not recorded, so the caller pairs each opening with its closing.
 */
#include "presentation/json.h"

#include "base/windows1251.h"
#include "presentation/number_text.h"

namespace duelcalc {

void JsonWriter::Next() {
  if (after_value_) out_ += ',';
  after_value_ = true;
}

JsonWriter& JsonWriter::Open() {
  Next();
  out_ += '{';
  after_value_ = false;
  return *this;
}

JsonWriter& JsonWriter::Close() {
  out_ += '}';
  after_value_ = true;
  return *this;
}

JsonWriter& JsonWriter::OpenList() {
  Next();
  out_ += '[';
  after_value_ = false;
  return *this;
}

JsonWriter& JsonWriter::CloseList() {
  out_ += ']';
  after_value_ = true;
  return *this;
}

// Clearing the flag keeps a comma from between the colon and the value. The name is written
// unescaped, so it must hold no quotes, backslashes or control characters.
JsonWriter& JsonWriter::Key(std::string_view name) {
  Next();
  out_ += '"';
  out_ += name;
  out_ += "\":";
  after_value_ = false;
  return *this;
}

JsonWriter& JsonWriter::Number(double number) {
  Next();
  out_ += NumberText::Shortest(number).view();
  return *this;
}

JsonWriter& JsonWriter::String(Text text) {
  Next();
  out_ += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '"' || byte == '\\') {
      out_ += '\\';
      out_ += c;
    } else if (byte < 0x20) {
      static constexpr std::string_view kHex = "0123456789abcdef";
      out_ += "\\u00";
      out_ += kHex[byte >> 4];
      out_ += kHex[byte & 0xF];
    } else {
      const windows1251::Utf8 utf8 = windows1251::ToUtf8(byte);
      out_.append(utf8.bytes.data(), utf8.size);
    }
  }
  out_ += '"';
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  Next();
  out_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Null() {
  Next();
  out_ += "null";
  return *this;
}

}  // namespace duelcalc
