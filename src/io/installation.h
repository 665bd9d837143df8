// Where the files installed beside the program are.
#ifndef DRALVEX_IO_INSTALLATION_H_
#define DRALVEX_IO_INSTALLATION_H_

#include <string>
#include <string_view>

namespace dralvex {

// The path of `relative` (such as "../share/dralvex/lexicon.lex") taken from
// the folder of the running program, as the kernel names it in
// /proc/self/exe: so a program installed under any prefix finds that
// prefix's files, wherever it is started from. Empty when the program's own
// path cannot be read. The file itself need not exist.
std::string beside_program(std::string_view relative);

}  // namespace dralvex

#endif  // DRALVEX_IO_INSTALLATION_H_
