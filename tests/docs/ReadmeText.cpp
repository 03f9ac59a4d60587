/*
 * Finds a README from the place of this source, reads it into lines and picks out the parts that
 * tests can run. ReadLines supplies the lines that FencedBlocks and TableCalls each scan on their
 * own, and both note 1-based line numbers for failure messages. As the two scans do not know of
 * each other, a line in a fenced block that starts with '|' is still looked at as a table row.
 * JoinedCode stands apart from them and evens out spacing, so that code can be compared whatever
 * its layout.
 */
#include "ReadmeText.h"

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

namespace lumo_docs {

namespace {

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return "";
    }
    const std::size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The marker NAME of a `<!-- readme-test: NAME -->` line, or "".
std::string MarkerOf(const std::string& line) {
    const std::string open = "<!-- readme-test: ";
    const std::string close = " -->";
    const std::string text = Trimmed(line);
    // The length check matters because `open` ends and `close` starts with a space. `<!--
    // readme-test: -->` matches both through one shared space, but has 21 characters where 18 + 4
    // are needed; without the check the length below would wrap around.
    if (!StartsWith(text, open) || text.size() < open.size() + close.size() ||
        text.compare(text.size() - close.size(), close.size(), close) != 0) {
        return "";
    }
    return text.substr(open.size(), text.size() - open.size() - close.size());
}

// Cells of a table row split at every '|' that is not escaped; the escapes are then undone.
std::vector<std::string> CellsOf(const std::string& row) {
    std::vector<std::string> cells;
    std::string cell;
    for (std::size_t i = 0; i < row.size(); ++i) {
        // Only a backslash right before '|' is dropped; any other stays in the cell.
        if (row[i] == '\\' && i + 1 < row.size() && row[i + 1] == '|') {
            cell += '|';
            ++i;
        } else if (row[i] == '|') {
            cells.push_back(Trimmed(cell));
            cell.clear();
        } else {
            cell += row[i];
        }
    }
    cells.push_back(Trimmed(cell));
    // The text before the first and after the last '|' is no cell.
    if (!cells.empty()) {
        // The row `| a | b\|c |` was split into an empty piece, `a`, `b|c` and another empty
        // piece; the two cells in the middle remain. A row must end in '|', or its last cell is
        // lost here.
        cells.erase(cells.begin());
    }
    // Checked again, since a row without an unescaped '|' gave a single piece, which is already
    // gone.
    if (!cells.empty()) {
        cells.pop_back();
    }
    return cells;
}

bool IsCodeSpan(const std::string& cell) {
    // The size check keeps a lone backtick, which is both front and back, from counting as a span.
    return cell.size() >= 2 && cell.front() == '`' && cell.back() == '`';
}

std::string WithoutBackticks(const std::string& cell) {
    return IsCodeSpan(cell) ? cell.substr(1, cell.size() - 2) : cell;
}

}  // namespace

std::string RepositoryPath(const std::string& relative) {
    // This file is tests/docs/ReadmeText.cpp; the repository is two folders up.
    std::string here = __FILE__;
    // Cuts off the file name, then docs, then tests, so the count must change if this source moves
    // to another depth. A relative `tests/docs/ReadmeText.cpp` runs out of slashes at the third
    // cut and gives ".", the working directory.
    for (int level = 0; level < 3; ++level) {
        const std::size_t slash = here.find_last_of("/\\");
        here = slash == std::string::npos ? "." : here.substr(0, slash);
    }
    return here + "/" + relative;
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
    // Binary mode hands over the bytes alike on every platform; the '\r' is then dropped by hand,
    // so CRLF and LF files give the same lines.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // `lines` keeps its old content on failure.
        return false;
    }
    lines.clear();
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return true;
}

std::vector<FencedBlock> FencedBlocks(const std::vector<std::string>& lines) {
    std::vector<FencedBlock> blocks;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!StartsWith(lines[i], "```")) {
            continue;
        }
        FencedBlock block;
        block.language = Trimmed(lines[i].substr(3));
        // Only the line directly above the fence counts; a blank line between them loses the
        // marker.
        block.marker = i > 0 ? MarkerOf(lines[i - 1]) : "";
        block.firstLine = static_cast<int>(i) + 1;
        // Advances the outer index as well. It stops on the closing fence and the outer loop then
        // steps past it, so that the fence is not taken for the start of a new block. A block that
        // is never closed runs to the end and is still returned.
        for (++i; i < lines.size() && !StartsWith(lines[i], "```"); ++i) {
            block.lines.push_back(lines[i]);
        }
        blocks.push_back(block);
    }
    return blocks;
}

std::vector<TableCall> TableCalls(const std::vector<std::string>& lines) {
    std::vector<TableCall> calls;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!StartsWith(lines[i], "|")) {
            continue;
        }
        const std::vector<std::string> cells = CellsOf(lines[i]);
        // Starts at 1 and stops before the last cell, so both neighbours exist; a call in the
        // first or last cell is not found. Writing `c + 1 <` also copes with a row of no cells,
        // where size() - 1 would wrap around.
        for (std::size_t c = 1; c + 1 < cells.size(); ++c) {
            const std::string code = WithoutBackticks(cells[c]);
            if (IsCodeSpan(cells[c]) &&
                (StartsWith(code, "GetString(") || StartsWith(code, "Round("))) {
                // The value loses its backticks, but the result is passed on as it stands, since
                // ExpectRowsHold checks its quotes and backticks.
                calls.push_back(
                    {WithoutBackticks(cells[c - 1]), code, cells[c + 1], static_cast<int>(i) + 1});
                // One call per row: a second one further right is ignored.
                break;
            }
        }
    }
    return calls;
}

std::string JoinedCode(const std::vector<std::string>& lines) {
    std::string joined;
    bool blank = true;  // drops blanks at the start and makes runs one space
    for (const std::string& line : lines) {
        // The added line end counts as a blank, so the last word of a line does not run into the
        // first of the next.
        for (char c : line + "\n") {
            // The cast is needed because isspace is undefined for negative values, which the bytes
            // of UTF-8 text can be where char is signed.
            if (std::isspace(static_cast<unsigned char>(c)) != 0) {
                blank = true;
                continue;
            }
            // The space is written only when another character follows, so none is left at the
            // end.
            if (blank && !joined.empty()) {
                joined += ' ';
            }
            blank = false;
            joined += c;
        }
    }
    return joined;
}

}  // namespace lumo_docs
