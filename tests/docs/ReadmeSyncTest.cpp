// The READMEs and their tests stay in step: every C and C++ block of README.md and README.ja.md
// stands word for word in a test of this folder (ReadmeSnippetTest.cpp), and every block of the
// Japanese README is a block of the English one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ReadmeText.h"

namespace {

// Code and includes are kept apart because a test file gathers its includes at the top, while a
// README block may carry its own right before its code. FileHolding can then look for the code as
// one piece and for each include on its own.
struct SourceFile {
    std::string name;
    std::string code;                   // JoinedCode of its lines without #include
    std::vector<std::string> includes;  // its #include lines, joined
};

// JoinedCode drops leading blanks first, so an indented `#include` counts too. One written as `#
// include` does not, since the inner space is kept.
bool IsInclude(const std::string& line) {
    return lumo_docs::JoinedCode({line}).rfind("#include", 0) == 0;
}

// Replaces `code` but appends to `includes`, so callers pass an empty vector.
void SplitIncludes(const std::vector<std::string>& lines, std::string& code,
                   std::vector<std::string>& includes) {
    std::vector<std::string> rest;
    for (const std::string& line : lines) {
        if (IsInclude(line)) {
            includes.push_back(lumo_docs::JoinedCode({line}));
        } else {
            rest.push_back(line);
        }
    }
    code = lumo_docs::JoinedCode(rest);
}

// Reads the .cpp files directly in tests/docs, without subfolders. The order is that of the
// directory iterator and not fixed, so when several files hold a block, which one FileHolding
// names may vary.
std::vector<SourceFile> DocsTestSources() {
    std::vector<SourceFile> sources;
    const std::filesystem::path folder = lumo_docs::RepositoryPath("tests/docs");
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".cpp") {
            continue;
        }
        std::vector<std::string> lines;
        // EXPECT, because ASSERT needs a function that returns void. An unreadable file is
        // reported and stays in the list with empty code.
        EXPECT_TRUE(lumo_docs::ReadLines(entry.path().string(), lines)) << entry.path();
        SourceFile source;
        source.name = entry.path().filename().string();
        SplitIncludes(lines, source.code, source.includes);
        sources.push_back(source);
    }
    return sources;
}

// An unreadable README is reported here and yields no blocks.
std::vector<lumo_docs::FencedBlock> BlocksOf(const std::string& file) {
    std::vector<std::string> lines;
    EXPECT_TRUE(lumo_docs::ReadLines(lumo_docs::RepositoryPath(file), lines)) << file;
    return lumo_docs::FencedBlocks(lines);
}

// The language must match exactly: a fence tagged `c++` or `CPP` is not checked.
bool IsTestedHere(const lumo_docs::FencedBlock& block) {
    return (block.language == "cpp" || block.language == "c") && block.marker.empty();
}

// The test file that holds the block's code and includes, or "".
std::string FileHolding(const lumo_docs::FencedBlock& block,
                        const std::vector<SourceFile>& sources) {
    std::string code;
    std::vector<std::string> includes;
    SplitIncludes(block.lines, code, includes);
    for (const SourceFile& source : sources) {
        // The block must stand in one unbroken piece, comments included; only its spacing and line
        // breaks may differ. A block made of includes alone has empty code, which is found in
        // every file, so its includes decide.
        bool holds = source.code.find(code) != std::string::npos;
        for (const std::string& include : includes) {
            bool found = false;
            for (const std::string& own : source.includes) {
                found = found || own == include;
            }
            // All includes must be in the same file as the code, in any order and place.
            holds = holds && found;
        }
        if (holds) {
            return source.name;
        }
    }
    return "";
}

TEST(ReadmeSync, EveryCodeBlockIsATest) {
    const std::vector<SourceFile> sources = DocsTestSources();
    // Stops with one failure here instead of one for each block.
    ASSERT_FALSE(sources.empty());
    for (const char* file : {"README.md", "README.ja.md"}) {
        bool any = false;
        for (const lumo_docs::FencedBlock& block : BlocksOf(file)) {
            if (!IsTestedHere(block)) {
                continue;
            }
            any = true;
            EXPECT_NE(FileHolding(block, sources), "")
                << file << ":" << block.firstLine << ": this " << block.language
                << " block is in no test of tests/docs; copy it there with the checks of the "
                   "values it shows";
        }
        // Without this, a README in which no block is recognized would pass with nothing checked.
        EXPECT_TRUE(any) << file << " has no C or C++ example";
    }
}

TEST(ReadmeSync, FileHoldingFindsCodeOnlyWhereItStands) {
    const std::vector<SourceFile> sources = {
        {"a.cpp", "int x = 1; // 1 int y = 2;", {"#include \"LumoNumber.h\""}}};
    lumo_docs::FencedBlock block;
    block.language = "cpp";
    // Joins to `int x = 1; // 1 int y = 2;`, the form the source above already has: the three
    // spaces become one, and so do the line end and the indent after it.
    block.lines = {"int x = 1;   // 1", "  int y = 2;"};
    EXPECT_EQ(FileHolding(block, sources), "a.cpp");
    block.lines.insert(block.lines.begin(), "#include \"LumoNumber.h\"");
    EXPECT_EQ(FileHolding(block, sources), "a.cpp");
    // The code still matches, but no file of the list has this include, so the block as a whole is
    // not held.
    block.lines.push_back("#include <sstream>");
    EXPECT_EQ(FileHolding(block, sources), "");
    block.lines = {"int x = 2;"};
    EXPECT_EQ(FileHolding(block, sources), "");
}

// Compares lines exactly, unlike FileHolding, so a change of spacing alone fails. It looks one way
// only: an English block that the Japanese README lacks is not reported.
TEST(ReadmeSync, EveryBlockOfTheJapaneseReadmeIsInTheEnglishOne) {
    const std::vector<lumo_docs::FencedBlock> english = BlocksOf("README.md");
    for (const lumo_docs::FencedBlock& block : BlocksOf("README.ja.md")) {
        bool found = false;
        for (const lumo_docs::FencedBlock& other : english) {
            found = found || (other.language == block.language && other.marker == block.marker &&
                              other.lines == block.lines);
        }
        EXPECT_TRUE(found) << "README.ja.md:" << block.firstLine
                           << ": this block differs from every block of README.md";
    }
}

}  // namespace
