// Included before every source file. libstdc++ 12's stable_sort and stable_partition call its deprecated
// get_temporary_buffer. The compiler weighs that warning by the pragmas around the line that raises it, so it is
// let off where that header is first read, and stays on for every other deprecated name.
#pragma once

#include <version>

#if defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE < 13
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <bits/stl_tempbuf.h>
#pragma GCC diagnostic pop
#endif
