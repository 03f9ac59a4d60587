// Checks (or with --write, rewrites) the format options of docs/lumonum.1 against the option
// table: the lines between the manual's two marks are what FormatOptionsManual() makes.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "Manual.h"

// Reads the whole manual, finds the text between the two marks and compares it with freshly
// generated options. Equal text ends the run with 0 and leaves the file alone, even with --write.
// On a difference, the check prints the wanted text and returns 1, while --write puts it in place;
// wrong arguments return 2.
int main(int argc, char** argv) {
    const bool write = argc == 3 && std::string(argv[1]) == "--write";
    if (argc != 2 && !write) {
        std::cerr << "usage: lumonum_manual_options [--write] docs/lumonum.1\n";
        return 2;
    }
    const char* path = argv[argc - 1];
    std::ifstream in(path, std::ios::binary);
    std::stringstream read;
    read << in.rdbuf();
    const std::string manual = read.str();
    const std::string begin = std::string(lumo::cli::kManualBegin) + "\n";
    const std::string end = lumo::cli::kManualEnd;
    const std::size_t from = manual.find(begin);
    const std::size_t to = manual.find(end);
    if (!in || from == std::string::npos || to == std::string::npos || to < from) {
        std::cerr << path << ": no lines between \"" << begin << "\" and \"" << end << "\"\n";
        return 1;
    }
    const std::size_t start = from + begin.size();
    const std::string generated = lumo::cli::FormatOptionsManual();
    if (manual.compare(start, to - start, generated) == 0) {
        return 0;
    }
    if (!write) {
        std::cerr << path << ": the format options differ from the option table; run "
                  << "scripts/update_manual.sh. They should read:\n"
                  << generated;
        return 1;
    }
    // Opening the stream empties the file, so the manual must already be in memory. Both marks
    // survive: start lies behind the first mark's newline, and the tail begins at the second.
    std::ofstream out(path, std::ios::binary);
    out << manual.substr(0, start) << generated << manual.substr(to);
    return out ? 0 : 1;
}
