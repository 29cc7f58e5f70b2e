// Batch conversion: one line in, one line out, for scripts and throughput.
#pragma once

#include <istream>
#include <ostream>

#include "catalogue/catalogue.h"
#include "cli/converter.h"

namespace ambrel::cli {

// Reads lines CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE[<TAB>FORMAT<TAB>PRECISION[<TAB>DENOMINATOR]]
// and writes, for each, the result or a line starting with "error: "; blank lines are skipped.
// A VALUE that is not wholly a number is converted as it reads, with a warning on `err` that
// gives the line's number. With `decimalComma`, VALUE takes the comma as decimal mark and results
// are written with it (the fields are tab-separated, so a comma splits none). Returns 2 for such
// a VALUE when `strict`; else 0 when every line converted and 1 when one did not or the output
// could not be written.
int RunBatch(const Catalogue& catalogue, ResultStyle defaults, bool strict, std::istream& in, std::ostream& out,
             std::ostream& err, bool decimalComma = false);

} // namespace ambrel::cli
