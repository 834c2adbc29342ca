// Built twice: as is it must fail, since the check mark has no byte in the dialogue's code page;
// with ENCODABLE defined it must build, which shows that nothing else stops it.
#include "text/text.h"

using duelcalc::operator""_text;

#ifdef ENCODABLE
constexpr duelcalc::Text kDone = "ГОТОВО"_text;
#else
constexpr duelcalc::Text kDone = "ГОТОВО ✓"_text;
#endif

int main() {
  return static_cast<int>(kDone.size());
}
