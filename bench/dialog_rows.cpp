/*
 * Times the opening of each dialog named in the gallery's scripts. A script is cut at its first
 * `dialog` line: what precedes it is run untimed to reach the right screen, then that line alone
 * is timed with one frame and its draw list.
 */
#include "bench/dialog_rows.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "app/drive/script_line.h"
#include "app/gallery/gallery_pages.h"
#include "bench/bench_game.h"

namespace zindora::bench {
namespace {

constexpr std::string_view kOpen = "dialog ";
constexpr double kFrameBudget = 1.0 / 60.0;

}  // namespace

std::vector<Row> DialogRows() {
    std::vector<Row> rows;
    std::vector<std::string> measured;
    for (const app::GalleryPage& page : app::GalleryPages()) {
        const std::string_view script = page.script;
        const size_t at = script.starts_with(kOpen) ? 0 : script.find(std::string("\n") + std::string(kOpen));
        if (at == std::string_view::npos) continue;
        const size_t line = at == 0 ? 0 : at + 1;
        // For "wait 1\ndialog Shop\nwait 2" the line starts at 7 and ends at 18. On a last line
        // `end` is `npos`, and `substr` stops at the script's end.
        const size_t end = script.find('\n', line);
        const std::string open(script.substr(line, end - line));
        const std::string dialog = open.substr(kOpen.size());
        // A dialog that several pages open is measured once, from the first page's screen.
        if (std::ranges::find(measured, dialog) != measured.end()) continue;
        measured.push_back(dialog);

        PlayBench play(1);
        play.Run(std::string(script.substr(0, line)));
        // What is on screen is loaded, as the window, which draws every frame, has it.
        play.Game().Draw();
        const double start = ThreadSeconds();
        // `Execute` adds no frame of its own, so exactly one frame falls within the timing.
        play.Execute(open);
        play.Frame();
        static_cast<void>(play.Game().Collect());
        const double took = ThreadSeconds() - start;
        rows.push_back({.what = fmt::format("open {}", dialog),
                        .figure = fmt::format("{:.2f} ms", took * 1000),
                        .yardstick = "16.67 ms, a 60 Hz frame",
                        .ratio = took / kFrameBudget,
                        .bar = "< 1",
                        .met = took < kFrameBudget});
    }
    return rows;
}

}  // namespace zindora::bench
