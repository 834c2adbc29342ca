// How a catalogue file builds its menus from its rows at compile time; for the catalogue's own
// files alone.
#ifndef DUELCALC_EQUIPMENT_MENU_OF_H_
#define DUELCALC_EQUIPMENT_MENU_OF_H_

#include <array>
#include <cstddef>
#include <span>
#include <type_traits>

#include "equipment/item.h"

namespace duelcalc {
namespace menu_detail {

template <const auto& kRows, std::size_t kFirst, std::size_t kCount>
inline constexpr auto kBody = [] {
  constexpr std::size_t kSize = [] {
    std::size_t size = 1;
    for (std::size_t i = kFirst; i < kFirst + kCount; ++i) size += kRows[i].line.size();
    return size;
  }();
  std::array<char, kSize> body{};
  auto next = body.begin();
  for (std::size_t i = kFirst; i < kFirst + kCount; ++i) {
    for (const char c : kRows[i].line) *next++ = c;
  }
  *next = '\n';
  return body;
}();

}  // namespace menu_detail

/// The menu that shows rows kFirst to kFirst + kCount - 1 of a constant table.
template <const auto& kRows, std::size_t kFirst = 0, std::size_t kCount = kRows.size() - kFirst>
constexpr auto MenuOf(Headers header) {
  using Row = typename std::remove_cvref_t<decltype(kRows)>::value_type;
  static_assert(kFirst + kCount <= kRows.size());
  constexpr const auto& body = menu_detail::kBody<kRows, kFirst, kCount>;
  return Menu<Row>{header, std::span<const Row>(kRows).subspan(kFirst, kCount),
                   Text(body.data(), body.size())};
}

}  // namespace duelcalc

#endif  // DUELCALC_EQUIPMENT_MENU_OF_H_
