/*
 * Builds the program's help in two forms from one table: plain text wrapped at a fixed width, and
 * troff sections for a manual page. Help makes the table on its first call and takes the picture
 * extensions from PictureFormats. Usage and ManSections walk the same options, statuses and
 * examples, so an entry added to the table reaches both. The passages on Qt's own options stand
 * outside the table, one in each function, and are kept in step by hand.
 */
#include "window/CommandLineHelp.h"

#include "platform/PictureExport.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::size_t kWidth = 80, kIndent = 21;

// The words of text from column nColumn on, wrapped at kWidth with the rest indented.
std::string Wrapped(const std::string& text, std::size_t nColumn) {
    std::string out;
    std::size_t nAt = nColumn;
    for (std::size_t i = 0; i < text.size();) {
        // The last word has no space after it, so npos is cut down to the text's size; i then
        // passes the end and the loop stops.
        const std::size_t end = std::min(text.find(' ', i), text.size());
        const std::string word = text.substr(i, end - i);
        // The 1 is the space before the word: at column 74 a word of 5 still fits in 80, one of 6
        // moves down. At kIndent itself a word stays however long, as a new line would give it no
        // more room.
        if (nAt > kIndent && nAt + 1 + word.size() > kWidth) {
            out += "\n" + std::string(kIndent, ' ');
            nAt = kIndent;
        } else if (nAt > nColumn || (nAt == nColumn && !out.empty())) {
            out += ' ';
            ++nAt;
        }
        out += word;
        nAt += word.size();
        i = end + 1;
    }
    return out;
}

// Text for troff: a backslash and a leading dot or apostrophe escaped, dashes as minus signs.
std::string Troff(const std::string& text) {
    // troff takes a line that begins with a dot or an apostrophe as a request; \& prints nothing
    // and makes the line plain text. Elsewhere in a line both characters pass unchanged.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else if ((c == '.' || c == '\'') && (i == 0 || text[i - 1] == '\n'))
            out += "\\&" + std::string(1, c);
        else
            out += c;
    }
    return out;
}

// The text as a sentence of its own: a capital first, a full stop last.
std::string Sentence(std::string text) {
    // The cast is needed because toupper is undefined for a negative char.
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text + ".";
}

} // namespace

std::string PictureExtensions() {
    const auto formats = PictureFormats();
    std::string list;
    // Three extensions a, b and c give ".a, .b or .c"; a single one stands alone.
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (i > 0)
            list += i + 1 == formats.size() ? " or " : ", ";
        list += std::string(".") + formats[i].pszExtension;
    }
    return list;
}

const CommandLineHelp& Help() {
    static const CommandLineHelp help = [] {
        const auto formats = PictureFormats();
        // front and back need at least one format in the list.
        const std::string strFirst = formats.front().pszExtension;
        const std::string strLast = formats.back().pszExtension;
        CommandLineHelp h;
        // An empty second field marks an option without a value; both writers test it. The texts
        // carry no capital and no full stop, since Sentence adds them for the manual page alone.
        h.options = {
            {"--keys-from", "FILE",
             "add the keys in FILE too, separated by white space or commas (- reads standard "
             "input); a tree file saved from the window builds the same tree"},
            {"--solve", "", "then find the longest path, as the Solve button does"},
            {"--lang", "LANG",
             "show the window in LANG, ru (Russian) or en (English), whatever the locale"},
            {"--export", "FILE",
             "write the whole picture to FILE (" + PictureExtensions() +
                 ") and exit without opening a window; works with no display"},
            {"-h, --help", "", "print this help and exit"},
            {"-v, --version", "", "print the version and exit"},
        };
        // The last two are 128 plus the signal's number: 2 for SIGINT, 15 for SIGTERM.
        h.statuses = {
            {0, "the window was closed, the picture written, or help or the version printed"},
            {1, "a file could not be read or written, or there is no display"},
            {2, "a bad option or key"},
            {130, "stopped by Ctrl+C (SIGINT)"},
            {143, "stopped by SIGTERM"},
        };
        h.examples = {
            {"treeview 50 25 75 10 30 60 90", "open the window with this tree"},
            {"treeview --solve --export tree." + strFirst + " 50 25 75 10 30 60 90",
             "write the tree with its longest path marked"},
            {"seq 0 99 | treeview --keys-from - --export chain." + strLast,
             "write a chain of a hundred keys read from standard input"},
        };
        return h;
    }();
    return help;
}

std::string Usage() {
    const CommandLineHelp& help = Help();
    std::string text = "Usage: treeview [OPTION...] [KEY...]\n"
                       "Build a binary search tree of unsigned 32-bit keys by hand and watch it "
                       "drawn.\n\n"
                       "Each KEY (a decimal number from 0 to 4294967295) is added in order, as if "
                       "it had been\ntyped and added in the window.\n\n";
    for (const auto& option : help.options) {
        std::string head = "  " + option.strNames;
        if (!option.strValue.empty())
            head += " " + option.strValue;
        // "  --solve" is 9 characters and gets 12 spaces; a head of 20 or more gets a single one,
        // so the subtraction cannot wrap.
        head += std::string(head.size() + 1 < kIndent ? kIndent - head.size() : 1, ' ');
        text += head + Wrapped(option.strText, head.size()) + "\n";
    }
    text += "\nQt's own options, such as -style NAME and -platform NAME, are accepted too.\n"
            "\nExit status:\n";
    for (const auto& status : help.statuses) {
        std::string head = "  " + std::to_string(status.nStatus);
        // No guard is needed here: with a status of three digits the head is 5 characters.
        head += std::string(kIndent - head.size(), ' ');
        text += head + Wrapped(status.strText, head.size()) + "\n";
    }
    text += "\nExamples:\n";
    // Only the commands are printed; their descriptions appear in ManSections.
    for (const auto& example : help.examples)
        text += "  " + example.strCommand + "\n";
    return text;
}

std::string ManSections() {
    const CommandLineHelp& help = Help();
    std::string troff = ".SH OPTIONS\n";
    for (const auto& option : help.options) {
        // .BI sets its arguments in bold and italic by turns and joins them without a space, so
        // the one after the names is kept inside the quotes.
        if (option.strValue.empty())
            troff += ".TP\n.B " + Troff(option.strNames) + "\n";
        else
            troff += ".TP\n.BI \"" + Troff(option.strNames) + " \" " + option.strValue + "\n";
        troff += Troff(Sentence(option.strText)) + "\n";
    }
    troff += ".PP\nQt's own options, such as\n.B \\-style\n.I name\nand\n.B \\-platform\n"
             ".IR name ,\nare accepted as well.\n";
    troff += ".SH EXIT STATUS\n";
    for (const auto& status : help.statuses)
        troff += ".TP\n.B " + std::to_string(status.nStatus) + "\n" +
                 Troff(Sentence(status.strText)) + "\n";
    troff += ".SH EXAMPLES\n";
    for (const auto& example : help.examples)
        troff += ".PP\n" + Troff(Sentence(example.strText)) + "\n.PP\n.RS\n.B " +
                 Troff(example.strCommand) + "\n.RE\n";
    return troff;
}
