/*
 * Lays the report out in fixed-width columns; the heading and the rows repeat the same widths,
 * which must change together.
 */
#include "bench/report.h"

#include <ostream>

#include <fmt/core.h>

namespace zindora::bench {

void PrintHeading(std::ostream& out) {
    out << fmt::format("{:<52} {:>16} {:>30} {:>7} {:>10} {:>5}\n", "what", "figure", "yardstick", "ratio",
                       "bar", "met");
}

void Print(const Row& row, std::ostream& out) {
    const std::string ratio = row.ratio ? fmt::format("{:.3f}", *row.ratio) : "";
    const std::string met = row.met ? (*row.met ? "yes" : "NO") : "";
    out << fmt::format("{:<52} {:>16} {:>30} {:>7} {:>10} {:>5}\n", row.what, row.figure, row.yardstick,
                       ratio, row.bar, met);
    if (!row.note.empty()) out << "    " << row.note << '\n';
    // Flushed row by row, so finished figures are already out if a later measurement throws.
    out.flush();
}

}  // namespace zindora::bench
