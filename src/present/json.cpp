#include "present/json.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "present/number_text.h"
#include "text/windows1251.h"

namespace duelcalc {
namespace {

bool NeedsEscape(unsigned char byte) {
  return byte == '"' || byte == '\\' || byte < 0x20;
}

/// Writes a byte's escape, at most six characters, and returns where it ends.
char* Escape(unsigned char byte, char* next) {
  if (byte >= 0x20) {
    *next++ = '\\';
    *next++ = static_cast<char>(byte);
    return next;
  }
  static constexpr std::string_view kHex = "0123456789abcdef";
  next = std::copy_n("\\u00", 4, next);
  *next++ = kHex[byte >> 4];
  *next++ = kHex[byte & 0xF];
  return next;
}

}  // namespace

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
  AppendShortest(out_, number);
  return *this;
}

JsonWriter& JsonWriter::String(Text text) {
  Next();
  out_ += '"';
  // A slice at a time into a buffer that holds a slice's longest form, six bytes a character.
  constexpr std::size_t kSlice = 512;
  std::array<char, 6 * kSlice> buffer;
  for (std::size_t at = 0; at < text.size(); at += kSlice) {
    char* next = buffer.data();
    for (const char c : text.substr(at, kSlice)) {
      const auto byte = static_cast<unsigned char>(c);
      if (NeedsEscape(byte)) {
        next = Escape(byte, next);
      } else {
        const windows1251::Utf8& utf8 = windows1251::kUtf8[byte];
        next = std::copy_n(utf8.bytes.data(), utf8.size, next);
      }
    }
    out_.append(buffer.data(), static_cast<std::size_t>(next - buffer.data()));
  }
  out_ += '"';
  return *this;
}

JsonWriter& JsonWriter::Utf8String(std::string_view utf8) {
  Next();
  out_ += '"';
  std::array<char, 6> escaped;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (NeedsEscape(byte)) {
      out_.append(escaped.data(), Escape(byte, escaped.data()));
    } else {
      out_ += c;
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
