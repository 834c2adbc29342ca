/*
 * Builds the paths of the guide and the page from where the running program lies, with one of two
 * implementations chosen at compile time. On Windows both lookups start from ProgramFolder and
 * turn into UTF-8 last, and the page alone is checked for existence. Elsewhere both go through
 * FindInstalled, which tests two candidates and then falls back on a configured path. Nothing is
 * cached, so a call asks the system again.
 */
#include "terminal/guide.h"

#ifdef _WIN32
#include <windows.h>

#include <string_view>
#include <vector>
#else
#include <filesystem>
#include <system_error>
#endif

namespace duelcalc {

#ifdef _WIN32

namespace {

/// The program's folder, with the separator after it; empty when the system does not say.
std::wstring ProgramFolder() {
  std::vector<wchar_t> program(MAX_PATH);
  for (;;) {
    const DWORD size =
        GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
    if (size == 0) return {};
    // A path that does not fit fills the whole buffer, so only a smaller size proves it complete:
    // with 260 characters of room, a result of 260 leads to another try with 520.
    if (size < program.size()) {
      program.resize(size);
      break;
    }
    program.resize(2 * program.size());  // cut short: try again with room to spare
  }
  std::wstring folder(program.begin(), program.end());
  folder.erase(folder.find_last_of(L"\\/") + 1);  // npos + 1 is 0: no folder at all
  return folder;
}

std::string Utf8(std::wstring_view text) {
  // The first call only measures; the second writes exactly that many bytes, with no terminating
  // zero, since the length is passed explicitly.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                      nullptr, nullptr);
  return bytes;
}

}  // namespace

std::string FindGuide() {
  const std::wstring folder = ProgramFolder();
  return folder.empty() ? std::string() : Utf8(folder + L"Readme.txt");
}

std::string FindPage() {
  const std::wstring folder = ProgramFolder();
  if (folder.empty()) return {};
  const std::wstring page = folder + L"duelcalc.html";
  const DWORD attributes = GetFileAttributesW(page.c_str());
  const bool found =
      attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
  // The || binds tighter than the ?:, so a build that installs the page names its path even when
  // the file is absent.
  return found || DUELCALC_PAGE_INSTALLED ? Utf8(page) : std::string();
}

#else

namespace {

/// The file `name` beside the program, else `from_bin` from the program's folder, else
/// `configured`.
std::string FindInstalled(const char* name, const char* from_bin, const char* configured) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (!error) {
    const fs::path folder = program.parent_path();
    // The second candidate is normalized as text, so a ".." in `from_bin` does not show in the
    // path returned.
    for (const fs::path& file : {folder / name, (folder / from_bin).lexically_normal()}) {
      if (fs::is_regular_file(file, error)) return file.string();
    }
  }
  // Returned without a check, also when the link could not be read.
  return configured;
}

}  // namespace

std::string FindGuide() {
  return FindInstalled("Readme.txt", DUELCALC_README_FROM_BIN, DUELCALC_README_PATH);
}

std::string FindPage() {
  return FindInstalled("duelcalc.html", DUELCALC_PAGE_FROM_BIN, DUELCALC_PAGE_PATH);
}

#endif

}  // namespace duelcalc
