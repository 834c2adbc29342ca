#include "presentation/code_bytes.h"

#include <bit>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace duelcalc {
namespace {

static_assert(kLongestPlainLists + 16 <= 256, "a place in the lists fits in a byte");

/// Of each byte of a word, the high bit set where it is `byte`.
constexpr std::uint64_t BytesEqual(std::uint64_t word, std::uint8_t byte) {
  const std::uint64_t zero_where_equal = word ^ Bytes(byte);
  return ~(((zero_where_equal & Bytes(0x7F)) + Bytes(0x7F)) | zero_where_equal) & Bytes(0x80);
}

/// The high bits of a word's bytes, as the 8 bits of a byte: the first byte's in the lowest bit.
constexpr std::size_t HighBits(std::uint64_t high_bits) {
  return static_cast<std::size_t>(((high_bits >> 7) * 0x0102040810204080u) >> 56);
}

/// The sum of a word's bytes, when it is less than 256.
constexpr std::size_t SumOfBytes(std::uint64_t word) {
  return static_cast<std::size_t>((word * Bytes(1)) >> 56);
}

// A word's bytes are in the order of memory, the first in the lowest, whatever the machine's own
// order is.

constexpr std::uint64_t LoadWord(const char* bytes) {
  std::uint64_t word = 0;
  if (std::endian::native == std::endian::little && !std::is_constant_evaluated()) {
    std::memcpy(&word, bytes, 8);
  } else {
    for (std::size_t i = 0; i < 8; ++i) {
      word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    }
  }
  return word;
}

void StoreWord(std::uint8_t* bytes, std::uint64_t word) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(bytes, &word, 8);
  } else {
    for (std::size_t i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(word >> (8 * i));
  }
}

static_assert(HighBits(BytesEqual(LoadWord("1,2/3,,4"), ',')) == 0b0110'0010);
static_assert(SumOfBytes(BytesEqual(LoadWord("1,2/3,,4"), ',') >> 7) == 3);

/// For each set of bits of a byte: the places of its set bits, one a byte, the lowest first, and
/// how many there are.
struct BitPlaces {
  std::array<std::uint64_t, 256> places{};
  std::array<std::uint8_t, 256> counts{};
};
constexpr BitPlaces kBitPlaces = [] {
  BitPlaces bit_places;
  for (std::size_t bits = 0; bits < 256; ++bits) {
    std::uint8_t& count = bit_places.counts[bits];
    for (std::uint64_t place = 0; place < 8; ++place) {
      if ((bits >> place & 1) != 0) bit_places.places[bits] |= place << (8 * count++);
    }
  }
  return bit_places;
}();

/// Adds the separators of the 8 bytes from `at` on, a bit each, to those found.
void AddSeparators(CodeBytes& survey, std::size_t bits, std::size_t at) {
  const std::uint64_t places = kBitPlaces.places[bits] + Bytes(static_cast<std::uint8_t>(at));
  StoreWord(survey.ends.data() + survey.separators, places);
  survey.separators += kBitPlaces.counts[bits];
}

/// The `Size` bytes of `lists` from `at` on; those past its end are digits, as no code has.
template <std::size_t Size>
std::array<char, Size> Chunk(std::string_view lists, std::size_t at) {
  std::array<char, Size> chunk;
  if (at + Size <= lists.size()) {
    std::memcpy(chunk.data(), lists.data() + at, Size);
  } else {
    chunk.fill('0');
    std::memcpy(chunk.data(), lists.data() + at, lists.size() - at);
  }
  return chunk;
}

}  // namespace

CodeBytes SurveyInWords(std::string_view lists) {
  CodeBytes survey;
  std::uint64_t slashes = 0;  // in each byte, a count of the bytes at its place in the words
  std::uint64_t minus_signs = 0;
  std::uint64_t others = 0;
  for (std::size_t at = 0; at < lists.size(); at += 8) {
    const std::uint64_t word = LoadWord(Chunk<8>(lists, at).data());
    const std::uint64_t slash = BytesEqual(word, '/');
    const std::uint64_t separator = BytesEqual(word, ',') | slash;
    const std::uint64_t minus = BytesEqual(word, '-');
    others |= NonDigits(word ^ Bytes('0')) & ~(separator | minus);
    AddSeparators(survey, HighBits(separator), at);
    slashes += slash >> 7;
    minus_signs += minus >> 7;
  }
  survey.slashes = SumOfBytes(slashes);
  survey.minus_signs = SumOfBytes(minus_signs);
  survey.only_code_bytes = others == 0;
  return survey;
}

#if defined(__SSE2__)
CodeBytes SurveyInVectors(std::string_view lists) {
  CodeBytes survey;
  const __m128i zero = _mm_setzero_si128();
  __m128i slashes = zero;  // in each byte, a count of the bytes at its place in the chunks
  __m128i minus_signs = zero;
  __m128i code_bytes = _mm_set1_epi8(-1);
  for (std::size_t at = 0; at < lists.size(); at += 16) {
    const std::array<char, 16> chunk = Chunk<16>(lists, at);
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk.data()));
    const __m128i slash = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('/'));
    const __m128i separator = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(',')), slash);
    const __m128i minus = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('-'));
    const __m128i less_zero = _mm_sub_epi8(bytes, _mm_set1_epi8('0'));
    const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(less_zero, _mm_set1_epi8(9)), less_zero);
    code_bytes = _mm_and_si128(code_bytes, _mm_or_si128(_mm_or_si128(separator, minus), digit));
    const auto bits = static_cast<unsigned>(_mm_movemask_epi8(separator));
    AddSeparators(survey, bits & 0xFF, at);
    AddSeparators(survey, bits >> 8, at + 8);
    slashes = _mm_sub_epi8(slashes, slash);  // less -1 where it is one
    minus_signs = _mm_sub_epi8(minus_signs, minus);
  }
  const auto sum = [zero](__m128i counts) {
    const __m128i halves = _mm_sad_epu8(counts, zero);
    return static_cast<std::size_t>(_mm_cvtsi128_si32(halves) +
                                    _mm_cvtsi128_si32(_mm_srli_si128(halves, 8)));
  };
  survey.slashes = sum(slashes);
  survey.minus_signs = sum(minus_signs);
  survey.only_code_bytes = _mm_movemask_epi8(code_bytes) == 0xFFFF;
  return survey;
}
#endif

}  // namespace duelcalc
