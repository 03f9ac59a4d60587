// Reading the READMEs: their fenced code blocks and the calls of their tables, so that the docs
// tests run what the READMEs show instead of a copy of it.
#ifndef LUMONUMBER_TESTS_DOCS_README_TEXT_H
#define LUMONUMBER_TESTS_DOCS_README_TEXT_H

#include <string>
#include <vector>

namespace lumo_docs {

// A path inside the repository, found from the location of this test's sources.
std::string RepositoryPath(const std::string& relative);

// The lines of a file, without line ends; false when it cannot be read.
bool ReadLines(const std::string& path, std::vector<std::string>& lines);

// A fenced block: ```language ... ```. `marker` is NAME when the line before the fence is
// `<!-- readme-test: NAME -->`: such blocks are run by tests/cli/readme_test.sh.
struct FencedBlock {
    std::string language;
    std::string marker;
    std::vector<std::string> lines;
    int firstLine = 0;  // 1-based line of the opening fence
};
std::vector<FencedBlock> FencedBlocks(const std::vector<std::string>& lines);

// A table row with a call: the cell that is a code span starting with `GetString(` or `Round(`,
// the cell before it (the value) and the cell after it (the result). Code spans lose their
// backticks, `\|` becomes `|`.
struct TableCall {
    std::string value;
    std::string call;
    std::string result;
    int line = 0;  // 1-based
};
std::vector<TableCall> TableCalls(const std::vector<std::string>& lines);

// Code with every run of blanks and line ends made one space, and the ends trimmed.
std::string JoinedCode(const std::vector<std::string>& lines);

}  // namespace lumo_docs

#endif  // LUMONUMBER_TESTS_DOCS_README_TEXT_H
