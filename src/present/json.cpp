/*
 * Appends JSON to a caller's string and reads JSON through a cursor over a view. In the writer a
 * single flag stands in for a stack of levels: opening calls and Key clear it, values and closing
 * calls set it, and Next turns it into commas. Nothing checks that calls balance or that a name
 * has its value, so the caller keeps that order. In the reader each call moves at_ forward, and a
 * false return leaves it, and any partly filled output, where reading stopped.
 */
#include "present/json.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

/// Appends the UTF-8 form of the character `c`.
void AppendUtf8(std::string& out, char32_t c) {
  const auto part = [](char32_t bits) { return static_cast<char>(bits); };
  // Neither surrogates nor the upper limit are checked here. JsonReader::String replaces
  // surrogates first, and the largest pair gives 0x10FFFF, which four bytes hold. U+00E9 becomes
  // 0xC3 0xA9.
  if (c < 0x80) {
    out += part(c);
  } else if (c < 0x800) {
    out += part(0xC0 | (c >> 6));
    out += part(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += part(0xE0 | (c >> 12));
    out += part(0x80 | ((c >> 6) & 0x3F));
    out += part(0x80 | (c & 0x3F));
  } else {
    out += part(0xF0 | (c >> 18));
    out += part(0x80 | ((c >> 12) & 0x3F));
    out += part(0x80 | ((c >> 6) & 0x3F));
    out += part(0x80 | (c & 0x3F));
  }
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

// The name is copied without escaping, so it must hold no quote, backslash or control character.
// Clearing the flag keeps a comma from landing between the colon and the value.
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
  // substr shortens the last slice, and next starts again at the buffer's front for each one. An
  // empty text skips the loop and leaves just the two quotes.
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
    // Bytes of 0x80 and above are copied as they are, so multi-byte characters stay whole; the
    // text is not checked for being valid UTF-8.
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

void JsonReader::Blank() {
  while (at_ < in_.size() &&
         (in_[at_] == ' ' || in_[at_] == '\t' || in_[at_] == '\n' || in_[at_] == '\r')) {
    ++at_;
  }
}

// A mismatch uses up the blanks but not the character, so a caller can test for another one next,
// as Object does with '}' and then a name.
bool JsonReader::Take(char c) {
  Blank();
  if (at_ == in_.size() || in_[at_] != c) return false;
  ++at_;
  return true;
}

bool JsonReader::AtEnd() {
  Blank();
  return at_ == in_.size();
}

bool JsonReader::Hex4(char32_t& out) {
  // at_ never passes the end, so the subtraction cannot wrap.
  if (in_.size() - at_ < 4) return false;
  out = 0;
  for (int i = 0; i < 4; ++i) {
    const char c = in_[at_++];
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0) return false;
    out = out * 16 + static_cast<char32_t>(digit);
  }
  return true;
}

// Appends to `out` without clearing it.
bool JsonReader::String(std::string& out) {
  if (!Take('"')) return false;
  while (at_ < in_.size()) {
    const char c = in_[at_++];
    if (c == '"') return true;
    if (static_cast<unsigned char>(c) < 0x20) return false;
    if (c != '\\') {
      out += c;
      continue;
    }
    if (at_ == in_.size()) return false;
    const char escaped = in_[at_++];
    // The two strings pair up by position: 'n' is at index 5 in kFrom, and index 5 of kTo is the
    // line feed.
    constexpr std::string_view kFrom = "\"\\/bfnrt";
    constexpr std::string_view kTo = "\"\\/\b\f\n\r\t";
    if (const std::size_t at = kFrom.find(escaped); at != kFrom.npos) {
      out += kTo[at];
      continue;
    }
    char32_t code = 0;
    if (escaped != 'u' || !Hex4(code)) return false;
    if (code >= 0xD800 && code <= 0xDBFF && in_.substr(at_, 2) == "\\u") {
      const std::size_t pair_at = at_;
      at_ += 2;
      char32_t low = 0;
      if (!Hex4(low)) return false;
      if (low >= 0xDC00 && low <= 0xDFFF) {
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
      } else {
        at_ = pair_at;  // the next escape stands on its own
      }
    }
    if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;
    AppendUtf8(out, code);
  }
  return false;
}

bool JsonReader::Number(std::int16_t& out) {
  Blank();
  const std::size_t start = at_;
  std::int32_t value = 0;
  while (at_ < in_.size() && in_[at_] >= '0' && in_[at_] <= '9') {
    value = value * 10 + (in_[at_++] - '0');
    // Testing after every digit keeps the value at 327679 or less, so a long run of digits cannot
    // overflow.
    if (value > 32767) return false;
  }
  // "0" passes, "01" and no digits fail. "1.5" reads as 1 here, and the caller's next Take meets
  // the point and fails.
  if (at_ == start || (at_ - start > 1 && in_[start] == '0')) return false;
  out = static_cast<std::int16_t>(value);
  return true;
}

}  // namespace duelcalc
