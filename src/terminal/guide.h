// Where the users' guide, Readme.txt, lies on this machine, for the usage to name it.
#ifndef DUELCALC_TERMINAL_GUIDE_H_
#define DUELCALC_TERMINAL_GUIDE_H_

#include <string>

namespace duelcalc {

/// The guide's path, and in which bytes it is given.
struct GuidePath {
  std::string path;
  /// True when `path` is in Windows-1251, as the program's texts are, and goes out as they do;
  /// false when it holds the system's own bytes for the file name, to pass on as they are.
  bool windows1251 = false;
};

/// The guide that exists, looked for in turn: beside the program, which is found through its real
/// path so that a link to it elsewhere leads there too; where an install puts it, relative to the
/// program's folder; else where the build was configured to install it. On Windows the guide lies
/// beside the program; empty when the program cannot tell where it is itself.
GuidePath FindGuide();

}  // namespace duelcalc

#endif  // DUELCALC_TERMINAL_GUIDE_H_
