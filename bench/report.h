#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace zindora::bench {

/// One line of the report: a figure, the yardstick it is measured against in the same run, their
/// ratio and whether the bar is met. A figure with no bar is only reported.
struct Row {
    std::string what;
    std::string figure;
    std::string yardstick;
    std::optional<double> ratio;
    std::string bar;
    std::optional<bool> met;
    /// Why a bar is out of reach, or what the figure is made of.
    std::string note;
};

void PrintHeading(std::ostream& out);
void Print(const Row& row, std::ostream& out);

}  // namespace zindora::bench
