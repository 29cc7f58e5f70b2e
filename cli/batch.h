// Batch conversion: one line in, one line out, for scripts and throughput.
#pragma once

#include <istream>
#include <ostream>

#include "catalogue/catalogue.h"
#include "cli/converter.h"

namespace ambrel::cli {

// Reads lines CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE[<TAB>FORMAT<TAB>PRECISION] and writes, for each,
// the result or a line starting with "error: ". Returns 0 when every line converted, else 1.
int RunBatch(const Catalogue& catalogue, ResultStyle defaults, std::istream& in, std::ostream& out);

} // namespace ambrel::cli
