// Any text typed into the input box, and any stored factor text, reads as a number
// without a crash or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "conversion/parse_value.h"
#include "text/read_number.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    volatile double sink = ambrel::ParseValue(text);
    sink = ambrel::ReadNumber(text);
    (void)sink;
    return 0;
}
