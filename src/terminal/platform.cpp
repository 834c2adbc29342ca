#include "terminal/platform.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <atomic>
#include <cwchar>
#else
#include <csignal>
#endif

namespace duelcalc {

#ifdef _WIN32

namespace {

// The console's own code pages while the dialogue's are set, else 0. A console control handler
// runs on a thread of its own, and whichever restores them first takes them.
std::atomic<UINT> saved_input_code_page{0};
std::atomic<UINT> saved_output_code_page{0};

void RestoreCodePages() {
  if (const UINT page = saved_input_code_page.exchange(0); page != 0) SetConsoleCP(page);
  if (const UINT page = saved_output_code_page.exchange(0); page != 0) SetConsoleOutputCP(page);
}

/// Ctrl+C, Ctrl+Break, a closed window: the console gets its code pages back, then the default
/// handling ends the program.
BOOL WINAPI OnConsoleControl(DWORD /*event*/) {
  RestoreCodePages();
  return FALSE;
}

/// Keys that are pressed on the way to something else, such as Alt on the way to Alt+Tab.
bool IsModifierKey(WORD key) {
  switch (key) {
    case VK_SHIFT:
    case VK_CONTROL:
    case VK_MENU:
    case VK_LWIN:
    case VK_RWIN:
    case VK_CAPITAL:
    case VK_NUMLOCK:
    case VK_SCROLL:
      return true;
    default:
      return false;
  }
}

}  // namespace

std::vector<std::string> ProgramArguments(int argc, const wchar_t* const* argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) {
    const int length = static_cast<int>(std::wcslen(argv[i]));
    const int size = WideCharToMultiByte(CP_UTF8, 0, argv[i], length, nullptr, 0, nullptr, nullptr);
    std::string& argument = arguments.emplace_back(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, argv[i], length, argument.data(), size, nullptr, nullptr);
  }
  return arguments;
}

Platform::Platform(Encoding encoding) {
  // Without this the C runtime turns "\n" into "\r\n" on output and drops "\r" on input.
  for (int fd = 0; fd <= 2; ++fd) _setmode(fd, _O_BINARY);

  const UINT input_code_page = GetConsoleCP();
  const UINT output_code_page = GetConsoleOutputCP();
  if (input_code_page == 0 || output_code_page == 0) return;  // no console at all
  saved_input_code_page = input_code_page;
  saved_output_code_page = output_code_page;
  SetConsoleCtrlHandler(OnConsoleControl, TRUE);
  const UINT code_page = encoding == Encoding::kUtf8 ? CP_UTF8 : 1251;
  SetConsoleCP(code_page);
  SetConsoleOutputCP(code_page);

  // A command prompt shares its console with the programs it starts; a window opened for this
  // program alone lists this process only. Its output must go to that window, too: a launcher
  // may open a console and capture the output through a pipe, and no one would see the prompt.
  DWORD processes[2];
  DWORD output_mode = 0;
  owns_window_ = GetConsoleProcessList(processes, 2) == 1 &&
                 GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &output_mode);
}

Platform::~Platform() {
  RestoreCodePages();
  SetConsoleCtrlHandler(OnConsoleControl, FALSE);
}

void Platform::WaitForKey() const {
  // The console's keyboard itself, whatever standard input has been redirected to.
  const HANDLE keyboard =
      CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (keyboard == INVALID_HANDLE_VALUE) return;
  FlushConsoleInputBuffer(keyboard);
  INPUT_RECORD record;
  DWORD got = 0;
  while (ReadConsoleInputW(keyboard, &record, 1, &got) && got == 1) {
    if (record.EventType != KEY_EVENT) continue;
    const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
    if (key.bKeyDown && !IsModifierKey(key.wVirtualKeyCode)) break;
  }
  CloseHandle(keyboard);
}

#else

std::vector<std::string> ProgramArguments(int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

Platform::Platform(Encoding /*encoding*/) {
  // A reader that goes away shows up as a failed write, which the dialogue reports.
  std::signal(SIGPIPE, SIG_IGN);
}

Platform::~Platform() = default;

void Platform::WaitForKey() const {}

#endif

}  // namespace duelcalc
