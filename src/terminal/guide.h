// Where the program's own files lie on this machine, for the usage to name them: the users' guide,
// Readme.txt, and the web page, duelcalc.html. A path is the system's text: in UTF-8 on Windows,
// elsewhere in the file system's own bytes.
#ifndef DUELCALC_TERMINAL_GUIDE_H_
#define DUELCALC_TERMINAL_GUIDE_H_

#include <string>

namespace duelcalc {

/// The guide that exists, looked for in turn: beside the program, which is found through its real
/// path so that a link to it elsewhere leads there too; where an install puts it, relative to the
/// program's folder; else where the build was configured to install it. On Windows the guide lies
/// beside the program; empty when the program cannot tell where it is itself.
std::string FindGuide();

/// The page, looked for as the guide is; where none is found, where the build installs it, and
/// empty for a build that installs none.
std::string FindPage();

}  // namespace duelcalc

#endif  // DUELCALC_TERMINAL_GUIDE_H_
