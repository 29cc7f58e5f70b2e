// What an error about a name that fits no entry offers instead: a few candidates, best first,
// and how many more there are.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ambrel::cli {

// An error names at most this many candidates.
inline constexpr std::size_t kMostCandidates = 10;

// The first kMostCandidates of `shown`, as the caller wrote each, separated by commas, then
// " and N more" for the rest: "\"Meters\", \"Miles\" and 12 more".
std::string CandidateList(std::span<const std::string> shown);

// The positions of `names` ordered by how close each is to `typed`: by the
// fewest characters to change, add, remove or swap with a neighbour, ignoring letter case,
// accents and the blanks around the text; equally close names in the order given.
std::vector<std::size_t> ClosestFirst(std::span<const std::string_view> names, std::string_view typed);

} // namespace ambrel::cli
