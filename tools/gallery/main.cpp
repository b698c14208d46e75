// zindora-gallery: a picture of every screen and dialog, with sample data, and a contact sheet of
// them all, for people to look at beside the design.

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/drive/driver.h"
#include "app/gallery/contact_sheet.h"
#include "app/gallery/gallery_pages.h"
#include "app/options.h"
#include "app/size_option.h"
#include "engine/scene/world.h"
#include "gallery/model_pages.h"

namespace {

using namespace zindora;
using namespace zindora::app;

/// Where each page's game keeps its save while it is drawn; gone once the gallery ends.
std::filesystem::path ScratchFolder(const std::filesystem::path& out, std::string_view page) {
    return out / ".scratch" / page;
}

// Draws one page by writing a script and running it in a driver of its own: the language lines,
// the page's lines, then a shot into `<out>/<name>.png`. A run that returns nonzero throws with
// the page's name and the errors it wrote.
void DrawPage(const DriveSetup& base, const GalleryPage& page, const std::string& language,
              const std::filesystem::path& out) {
    DriveSetup setup = base;
    setup.dataDir = ScratchFolder(out, page.name);
    // Clears a save left by an earlier run. This has to come before the driver is built on the
    // folder.
    std::filesystem::remove_all(setup.dataDir);
    Driver driver(setup, std::cout);
    // Every install that the page starts speaks the page's language: the first, and each other
    // phone that it switches to.
    std::string speak;
    // For "Spanish" this is three commands: the `set`, a short wait and a restart. With no
    // language it stays empty, and the script is the page's own lines and the shot.
    if (!language.empty()) speak = "set LanguageIdentify \"" + language + "\"\nwait 0.1\nrestart\n";
    std::ostringstream script;
    script << speak;
    std::istringstream pageLines{std::string(page.script)};
    for (std::string line; std::getline(pageLines, line);) {
        script << line << "\n";
        // The language lines are repeated after each switch of device, since what was set before
        // the switch belongs to another install.
        if (line.starts_with("device ")) script << speak;
    }
    script << "shot \"" << (out / page.name).string() << ".png\"\n";
    std::istringstream lines(script.str());
    std::ostringstream errors;
    if (driver.Run(lines, errors) != 0) throw Error("{}: {}", page.name, errors.str());
}

// Needs the page pictures to be in `out` already: that folder is laid over the assets, and the
// sheet is given the pictures by name, without ".png".
void DrawContactSheet(const DriveSetup& base, const std::vector<std::string>& extra,
                      const std::filesystem::path& out) {
    DriveSetup setup = base;
    setup.dataDir = ScratchFolder(out, "contact_sheet");
    setup.assets = out;
    setup.firstScene = "Templates/Gallery/ContactSheet";
    std::filesystem::remove_all(setup.dataDir);
    Driver driver(setup, std::cout);
    std::vector<std::string> pictures;
    // Lists every page of the gallery, not only the chosen ones, so callers ask for the sheet only
    // when the whole set is there. The `extra` names follow the pages.
    for (const GalleryPage& page : GalleryPages()) pictures.emplace_back(page.name);
    pictures.insert(pictures.end(), extra.begin(), extra.end());
    // The component is looked up as soon as the driver is built, before any command runs, and
    // filled directly; the script after it only waits and takes the shot.
    auto* sheet = driver.GetGame().GetEngine().Tree().Root().GetComponentInChildren<ContactSheet>();
    if (sheet == nullptr) throw Error("the contact sheet's template has no ContactSheet");
    sheet->Show(pictures);
    std::istringstream lines("wait 0.2\nshot \"" + (out / "contact_sheet.png").string() + "\"\n");
    std::ostringstream errors;
    if (driver.Run(lines, errors) != 0) throw Error("contact sheet: {}", errors.str());
}

/// The three languages at the three shapes of screen the game fits, from 3:4 to 9:21.
struct Form {
    const char* language;
    const char* folder;
    int width;
    int height;
};

// Nine forms, three shapes for each language. The width stays 720 and the height grows: 960 is
// 3:4, 1280 is 9:16 and 1680 is 9:21.
std::vector<Form> EveryForm() {
    std::vector<Form> forms;
    for (const char* language : {"English", "Spanish", "ChineseSimplified"}) {
        forms.push_back({language, "3x4", 720, 960});
        forms.push_back({language, "9x16", 720, 1280});
        forms.push_back({language, "9x21", 720, 1680});
    }
    return forms;
}

/// One share of the pages: every `count`th from the `index`th.
struct Part {
    std::size_t index = 0;
    std::size_t count = 1;
};

/// "K/N" with 1 <= K <= N.
Part ReadPart(const std::string& text) {
    const std::size_t slash = text.find('/');
    std::size_t k = 0;
    std::size_t n = 0;
    try {
        // Thrown to reach the handler below, so a missing slash gives the same message as a number
        // that `stoul` refuses; its exceptions for bad text and for overflow are both logic
        // errors.
        if (slash == std::string::npos) throw std::invalid_argument(text);
        k = std::stoul(text.substr(0, slash));
        n = std::stoul(text.substr(slash + 1));
    } catch (const std::logic_error&) {
        throw Error("--part wants K/N, not \"{}\"", text);
    }
    // "2/3" passes and becomes index 1, count 3, while "0/3" and "4/3" are refused. A count of at
    // least one also keeps the loop that steps by it moving.
    if (n == 0 || k == 0 || k > n) throw Error("--part wants K/N with 1 <= K <= N, not \"{}\"", text);
    return {k - 1, n};
}

/// The pages whose names hold one of the comma-separated words, or every page when there are none.
std::vector<GalleryPage> ChosenPages(const std::string& words) {
    std::vector<std::string> parts;
    std::stringstream list(words);
    for (std::string part; std::getline(list, part, ',');)
        if (!part.empty()) parts.push_back(part);
    std::vector<GalleryPage> chosen;
    // A page is taken once however many words it matches, and the gallery's order is kept.
    // Matching is by substring and minds case; spaces around a comma count as part of the word.
    for (const GalleryPage& page : GalleryPages()) {
        const std::string_view name = page.name;
        if (parts.empty() || std::ranges::any_of(parts, [&](const std::string& part) {
                return name.find(part) != std::string_view::npos;
            }))
            chosen.push_back(page);
    }
    return chosen;
}

// Fills one folder: the pages first, then the sheet that shows them, and the scratch saves are
// removed last, when no driver uses them any more.
void DrawScreens(const DriveSetup& setup, const std::vector<GalleryPage>& pages, const std::string& language,
                 const std::filesystem::path& folder, bool sheet) {
    std::filesystem::create_directories(folder);
    for (const GalleryPage& page : pages) DrawPage(setup, page, language, folder);
    if (sheet) DrawContactSheet(setup, {}, folder);
    std::filesystem::remove_all(folder / ".scratch");
}

}  // namespace

// The modes are tried in a fixed order: toys, part, sheets, every form, chosen pages, whole
// gallery. The first that applies draws and returns, so `--toys` wins over any mode given with it.
int main(int argc, char** argv) {
    std::string out;
    std::string language;
    CLI::App cli("Draws every screen and dialog of Zindora 3D with sample data, and a contact sheet",
                 "zindora-gallery");
    DriveSetup setup;
    cli.add_option("--out", out, "The folder for the pictures")->required();
    bool everyForm = false;
    cli.add_option("--language", language, "The language to show, such as Spanish");
    cli.add_flag("--every-form", everyForm,
                 "Every screen in each language at 3:4, 9:16 and 9:21, a folder each (no toy sheets)");
    std::string pageWords;
    cli.add_option("--pages", pageWords,
                   "Only the pages whose names hold one of these comma-separated words, without the "
                   "contact sheet and the toy sheets");
    bool toysOnly = false;
    cli.add_flag("--toys", toysOnly, "Only the toy sheets");
    std::string part;
    cli.add_option("--part", part,
                   "K/N: only every Nth page from the Kth, without the sheets, so that N runs share the "
                   "pages; a run with --sheets then draws the toy sheets and the contact sheet");
    bool sheetsOnly = false;
    cli.add_flag("--sheets", sheetsOnly, "Only the toy sheets and the contact sheet of the pages in --out");
    AddSizeOption(cli, [&](zindora::Vec2 size) {
        setup.width = static_cast<int>(size.x);
        setup.height = static_cast<int>(size.y);
    });
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    try {
        // Made absolute because the folder is used both in shot commands and as an asset folder,
        // so neither depends on how a relative path would be resolved.
        const std::filesystem::path folder = std::filesystem::absolute(out);
        std::filesystem::create_directories(folder);
        const std::vector<GalleryPage> pages = ChosenPages(pageWords);
        // Decides whether contact sheets are drawn below: a sheet names every page, and a run
        // narrowed by words does not draw them all.
        const bool allPages = pageWords.empty();
        if (toysOnly) {
            const std::vector<std::string> drawn = zindora::gallery::DrawModelPages(setup, folder);
            std::filesystem::remove_all(folder / ".scratch");
            std::cout << "drew " << drawn.size() << " toy sheets in " << folder.string() << '\n';
            return 0;
        }
        if (!part.empty()) {
            const Part share = ReadPart(part);
            std::vector<GalleryPage> mine;
            // With ten pages, "2/4" takes the pages at 1, 5 and 9. Parts 1 to N together cover
            // each page exactly once, as long as all runs choose the same pages. A part that
            // starts past the end draws none.
            for (std::size_t i = share.index; i < pages.size(); i += share.count) mine.push_back(pages[i]);
            // The scratch folder stays for the other parts; the run with --sheets clears it.
            for (const GalleryPage& page : mine) DrawPage(setup, page, language, folder);
            std::cout << "drew " << mine.size() << " pages in " << folder.string() << '\n';
            return 0;
        }
        if (sheetsOnly) {
            // The toy sheets come first because their names go onto the contact sheet. The page
            // pictures must already be in the folder, from the runs with `--part`.
            const std::vector<std::string> modelPages = zindora::gallery::DrawModelPages(setup, folder);
            DrawContactSheet(setup, modelPages, folder);
            std::filesystem::remove_all(folder / ".scratch");
            std::cout << "drew " << modelPages.size() << " toy sheets and contact_sheet.png in "
                      << folder.string() << '\n';
            return 0;
        }
        if (everyForm) {
            // The form's language and size replace those given by `--language` and the size
            // option. Each form gets its own folder, such as "Spanish_9x16".
            for (const Form& form : EveryForm()) {
                DriveSetup shaped = setup;
                shaped.width = form.width;
                shaped.height = form.height;
                DrawScreens(shaped, pages, form.language,
                            folder / (std::string(form.language) + "_" + form.folder), allPages);
            }
            // The first number counts the pages of one form: ten pages in nine forms make ninety
            // pictures.
            std::cout << "drew " << pages.size() << " pages in " << EveryForm().size() << " forms in "
                      << folder.string() << '\n';
            return 0;
        }
        if (!allPages) {
            DrawScreens(setup, pages, language, folder, false);
            std::cout << "drew " << pages.size() << " pages in " << folder.string() << '\n';
            return 0;
        }
        // The order matters: the pages and the toy sheets must both be on disk before the contact
        // sheet, which shows them together, and the scratch folder goes after the last driver.
        for (const GalleryPage& page : pages) DrawPage(setup, page, language, folder);
        const std::vector<std::string> modelPages = zindora::gallery::DrawModelPages(setup, folder);
        DrawContactSheet(setup, modelPages, folder);
        std::filesystem::remove_all(folder / ".scratch");
        std::cout << "drew " << GalleryPages().size() + modelPages.size()
                  << " pages and contact_sheet.png in " << folder.string() << '\n';
        return 0;
    } catch (const std::exception& error) {
        // Pictures finished before the failure stay in the folder, and so may the scratch saves.
        std::cerr << "zindora-gallery: " << error.what() << '\n';
        return 1;
    }
}
