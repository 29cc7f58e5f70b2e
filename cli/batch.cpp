#include "cli/batch.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "cli/format_words.h"
#include "text/placeholders.h"
#include "text/translation.h"

namespace ambrel::cli {
namespace {

// Not counting its line feed; a longer line is reported and skipped.
constexpr std::size_t kLongestLine = 1 << 20;
// Results are written in pieces of about this size.
constexpr std::size_t kOutputChunk = 1 << 20;

// A whole number that must fill the whole field.
std::optional<int> ReadWholeNumber(std::string_view field) {
    int number = 0;
    const auto [end, problem] = std::from_chars(field.data(), field.data() + field.size(), number);
    if (problem != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return number;
}

// A line of nothing but blanks (a CR too) holds no conversion: it is skipped.
bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

class LineConverter {
public:
    LineConverter(const Catalogue& catalogue, ResultStyle defaults, bool decimalComma)
        : converter_(catalogue, decimalComma), defaults_(defaults), decimalComma_(decimalComma) {}

    // Appends the line's result or error and a line feed, or nothing for a blank line; false
    // for an error. `warning` is set to what standard error should hear of the line, if anything.
    bool Convert(std::string_view line, std::string& out, std::string& warning) {
        warning.clear();
        if (IsBlankLine(line)) return true;
        if (line.back() == '\r') line.remove_suffix(1);
        std::array<std::string_view, 8> fields;
        std::size_t count = 0;
        for (;;) {
            const std::size_t tab = line.find('\t');
            if (count < fields.size()) fields[count] = line.substr(0, tab);
            ++count;
            if (tab == std::string_view::npos) break;
            line.remove_prefix(tab + 1);
        }
        if (count != 4 && count != 6 && count != 7) {
            // TRANSLATORS: {count} is the number of fields the line has.
            return Fail(WithPlaceholders(Translated("expected 4, 6 or 7 tab-separated fields (CATEGORY, FROM, TO, "
                                                    "VALUE[, FORMAT, PRECISION[, DENOMINATOR]]), got {count}"),
                                         {{"{count}", std::to_string(count)}}),
                        out);
        }
        ResultStyle style = defaults_;
        if (count >= 6) {
            const std::optional<int> format = ReadWholeNumber(fields[4]);
            if (!format || !BatchLineTakes(*format)) {
                // TRANSLATORS: {formats} lists the formats' numbers and words.
                return Fail(
                    WithPlaceholders(Translated("FORMAT must be {formats}"), {{"{formats}", BatchFormatsNumbered()}}),
                    out);
            }
            const std::optional<int> precision = ReadWholeNumber(fields[5]);
            if (!precision || !IsOfferedPrecision(*precision)) return Fail(Translated("PRECISION must be 1 to 9"), out);
            style.format = *format;
            style.precision = *precision;
        }
        if (count == 7) {
            const std::optional<int> denominator = ReadWholeNumber(fields[6]);
            if (!denominator || !IsOfferedDenominator(*denominator)) {
                return Fail(Translated("DENOMINATOR must be 2, 4, 8, 16, 32, 64 or 128"), out);
            }
            style.denominator = *denominator;
        }
        Converter::Found found;
        if (!converter_.Convert(fields[0], fields[1], fields[2], fields[3], style, out, error_, found)) {
            return Fail(error_, out);
        }
        if (!found.value.whollyANumber) warning = NotWhollyANumber(fields[3], found.value.value, decimalComma_);
        out += '\n';
        return true;
    }

private:
    // "error: " stays as it is in every language: scripts read the output.
    static bool Fail(std::string_view message, std::string& out) {
        out += "error: ";
        out += message;
        out += '\n';
        return false;
    }

    Converter converter_;
    ResultStyle defaults_;
    bool decimalComma_;
    std::string error_;
};

} // namespace

int RunBatch(const Catalogue& catalogue, ResultStyle defaults, bool strict, std::istream& in, std::ostream& out,
             std::ostream& err, bool decimalComma) {
    LineConverter lines(catalogue, defaults, decimalComma);
    std::string input(kLongestLine + 1, '\0'); // the longest line and its line feed
    std::string output;
    output.reserve(kOutputChunk + 4096);
    std::size_t filled = 0;
    bool allConverted = true;
    bool warned = false;
    bool skippingLongLine = false;
    std::size_t lineNumber = 0; // of the line last taken, counting every line read
    std::string warning;
    std::streambuf* source = in.rdbuf();
    // False once the output cannot be written: the rest would be lost, so reading stops.
    const auto handOver = [&] {
        out.write(output.data(), static_cast<std::streamsize>(output.size()));
        output.clear();
        return out.good();
    };
    // Converts one line; false when the output cannot be written. The results before a
    // warning go out first, so that both streams sent to one place stay in order.
    const auto take = [&](std::string_view line) {
        ++lineNumber;
        allConverted &= lines.Convert(line, output, warning);
        if (warning.empty()) return output.size() < kOutputChunk || handOver();
        warned = true;
        if (!handOver() || !out.flush()) return false;
        // TRANSLATORS: {number} is the batch line's number, {warning} what is wrong with it.
        const std::string message = WithPlaceholders(
            Translated("line {number}: {warning}"), {{"{number}", std::to_string(lineNumber)}, {"{warning}", warning}});
        err << "ambrel-convert: " << WithPlaceholders(Translated("warning: {message}"), {{"{message}", message}})
            << '\n';
        return true;
    };

    for (bool atEnd = source == nullptr; !atEnd;) {
        // Before waiting for more input, the results so far go out, so that a program feeding
        // one line at a time and reading the answer gets it.
        std::streamsize ready = source->in_avail();
        if (ready <= 0) {
            if (!handOver() || !out.flush()) break;
            atEnd = std::istream::traits_type::eq_int_type(source->sgetc(), std::istream::traits_type::eof());
            ready = atEnd ? 0 : source->in_avail();
        }
        if (ready > 0) {
            const std::size_t space = input.size() - filled;
            const std::streamsize got =
                source->sgetn(input.data() + filled, std::min(ready, static_cast<std::streamsize>(space)));
            if (got > 0) filled += static_cast<std::size_t>(got);
        }

        std::size_t start = 0;
        if (skippingLongLine) {
            const void* lineFeed = std::memchr(input.data(), '\n', filled);
            if (lineFeed == nullptr) {
                filled = 0;
                continue;
            }
            start = static_cast<std::size_t>(static_cast<const char*>(lineFeed) - input.data()) + 1;
            skippingLongLine = false;
        }
        while (const void* lineFeed = std::memchr(input.data() + start, '\n', filled - start)) {
            const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(lineFeed) - input.data());
            if (!take(std::string_view(input.data() + start, end - start))) return 1;
            start = end + 1;
        }
        if (atEnd && start < filled) { // the last line has no line feed
            if (!take(std::string_view(input.data() + start, filled - start))) return 1;
            start = filled;
        } else if (start == 0 && filled == input.size()) { // no line feed in a full buffer
            ++lineNumber;
            output += "error: ";
            output += WithPlaceholders(Translated("line longer than {count} bytes"),
                                       {{"{count}", std::to_string(kLongestLine)}});
            output += '\n';
            allConverted = false;
            skippingLongLine = true;
            start = filled;
        }
        std::memmove(input.data(), input.data() + start, filled - start);
        filled -= start;
    }
    handOver();
    out.flush();
    if (strict && warned) return 2;
    return allConverted ? 0 : 1;
}

} // namespace ambrel::cli
