// The option lists of lumonum's manual page, made from the option tables.
#include "Manual.h"

#include <cstdio>
#include <string>

#include "LumoNumberFormat.h"
#include "Options.h"
#include "text/Utf8.h"

namespace {

// Text for a man page: '-' and '\' escaped, characters beyond ASCII by their code point, and
// a line that would start with a control character ('.' or '\'') protected by "\&".
std::string ManualText(const std::string& text) {
    std::string out;
    bool lineStart = true;
    for (std::size_t i = 0; i < text.size();) {
        const lumo::detail::Utf8Char c = lumo::detail::DecodeUtf8(text, i);
        const std::size_t length = c.length == 0 ? 1 : c.length;
        if (lineStart && (text[i] == '.' || text[i] == '\'')) {
            out += "\\&";
        }
        if (c.length == 0 || c.code >= 0x80) {
            char code[16];
            std::snprintf(code, sizeof code, "\\[u%04X]",
                          static_cast<unsigned>(c.length == 0 ? 0xFFFD : c.code));
            out += code;
        } else if (text[i] == '-') {
            out += "\\-";
        } else if (text[i] == '\\') {
            out += "\\e";
        } else {
            out += text[i];
        }
        lineStart = text[i] == '\n';
        i += length;
    }
    return out;
}

}  // namespace

namespace lumo {
namespace cli {

const char kManualBegin[] = ".\\\" The format options, made by scripts/update_manual.sh.";
const char kManualEnd[] = ".\\\" The end of the format options.";

std::string FormatOptionsManual() {
    std::string manual;
    for (std::size_t i = 0; i < FormatOptionCount(); ++i) {
        const FormatOptionInfo& option = FormatOptionTable()[i];
        const std::string name = ManualText("--" + std::string(option.name));
        const char shortName = ShortNameOf(option.id);
        const std::string value = option.valueName;
        manual += ".TP\n";
        // ".BR \-w ", " \-\-width " \fIN\fR"", ".B \-\-abs" or ".BI \-\-round " MODE"".
        if (shortName != 0) {
            manual.append(".BR \\-").append(1, shortName).append(" \", \" ").append(name);
            manual.append(value.empty() ? "" : " \" \\fI").append(value);
            manual.append(value.empty() ? "\n" : "\\fR\"\n");
        } else if (value.empty()) {
            manual.append(".B ").append(name).append("\n");
        } else {
            manual.append(".BI ").append(name).append(" \" ").append(value).append("\"\n");
        }
        manual.append(ManualText(FormatOptionHelp(option, OptionSpelling::kCommandLine)));
        manual.append("\n");
    }
    return manual;
}

}  // namespace cli
}  // namespace lumo
