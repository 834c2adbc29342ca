#include "terminal/guide.h"

#ifdef _WIN32
#include <windows.h>

#include <vector>
#else
#include <filesystem>
#include <system_error>
#endif

namespace duelcalc {

#ifdef _WIN32

GuidePath FindGuide() {
  std::vector<wchar_t> program(MAX_PATH);
  for (;;) {
    const DWORD size =
        GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    if (size == 0) return {};
    if (size < program.size()) {
      program.resize(size);
      break;
    }
    program.resize(2 * program.size());  // cut short: try again with room to spare
  }
  std::wstring guide(program.begin(), program.end());
  guide.erase(guide.find_last_of(L"\\/") + 1);  // npos + 1 is 0: no folder at all
  guide += L"Readme.txt";
  // A character that Windows-1251 lacks shows as "?".
  const int size = WideCharToMultiByte(1251, 0, guide.data(), static_cast<int>(guide.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(1251, 0, guide.data(), static_cast<int>(guide.size()), bytes.data(), size,
                      nullptr, nullptr);
  return {bytes, true};
}

#else

GuidePath FindGuide() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    const fs::path folder = program.parent_path();
    for (const fs::path& guide :
         {folder / "Readme.txt", (folder / DUELCALC_README_FROM_BIN).lexically_normal()}) {
      if (fs::is_regular_file(guide, error)) return {guide.string(), false};
    }
  }
  return {DUELCALC_README_PATH, false};
}

#endif

}  // namespace duelcalc
