/*
 * Keeps the wording of the command line in a table filled on first use, and renders it in two
 * ways. Usage lays it out in fixed columns for a terminal, measuring with Columns and breaking
 * lines with Wrapped. ManSections leaves the line breaking to troff and passes each description
 * through Sentence, then Troff. The table's strings stay in the language of the first call to
 * Help, while the headings around them are looked up each time a text is made.
 */
#include "commandline/CommandLineHelp.h"

#include "platform/PictureExport.h"
#include "platform/Translate.h"

#include <algorithm>
#include <cctype>

namespace {

// Descriptions start at column kIndent, counted from 0, so a line has room for 80 - 21 = 59
// columns of them.
constexpr std::size_t kWidth = 80, kIndent = 21;

// The columns a UTF-8 text takes: one a character.
std::size_t Columns(const std::string& text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are left out of the count: a Cyrillic
    // word of 4 letters is 8 bytes but 4 columns. Padding by size() would shift translated text to
    // the left.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The words of text from column nColumn on, wrapped at kWidth with the rest indented.
std::string Wrapped(const std::string& text, std::size_t nColumn) {
    // Only spaces separate words here; a line break inside text would be taken as part of a word
    // and would not reset nAt.
    std::string out;
    std::size_t nAt = nColumn;
    bool bLineStart = true; // no word yet on this line
    for (std::size_t i = 0; i < text.size();) {
        // The last word has no space after it: find gives npos, which min turns into the end of
        // the text.
        const std::size_t end = std::min(text.find(' ', i), text.size());
        const std::string word = text.substr(i, end - i);
        // The 1 is the space before the word: at column 75 a word of 4 columns still fits (75 + 1
        // + 4 = 80), one of 5 goes to the next line. The test against kIndent keeps a word too
        // long for any line from being preceded by an empty one. When the caller's head ran past
        // the indent, even the first word may move down.
        if (nAt > kIndent && nAt + 1 + Columns(word) > kWidth) {
            out += "\n" + std::string(kIndent, ' ');
            nAt = kIndent;
        } else if (!bLineStart) {
            out += ' ';
            ++nAt;
        }
        bLineStart = false;
        out += word;
        nAt += Columns(word);
        // Steps over the space. After the last word i is size() + 1, which is why the loop tests
        // with less than and not for equality.
        i = end + 1;
    }
    return out;
}

// Text for troff: a backslash and a leading dot or apostrophe escaped, dashes as minus signs.
std::string Troff(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Troff takes a line that begins with a dot or an apostrophe as a request and would drop
        // it from the page, so the zero-width \& goes in front: ".svg" at a line start becomes
        // "\&.svg". A plain dash may be set as a hyphen, which a reader could not paste back into
        // a shell; "--max" becomes "\-\-max".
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
// The text as a sentence of its own: a capital first (a Latin or a Cyrillic letter), a full
// stop last.
std::string Sentence(std::string text) {
    // Leaves at least one byte for the reads of text[0] below.
    if (text.empty())
        return ".";
    // Unsigned, because toupper is undefined for the negative values a plain char may hold, and
    // because the lead byte is compared with 0xD0 and 0xD1.
    const auto b0 = static_cast<unsigned char>(text[0]);
    if (b0 < 0x80) {
        text[0] = static_cast<char>(std::toupper(b0));
    } else if (text.size() > 1 && (b0 == 0xD0 || b0 == 0xD1)) {
        // U+0430..U+044F are U+0410..U+042F capitalised, U+0450..U+045F U+0400..U+040F.
        unsigned u = ((b0 & 0x1Fu) << 6) | (static_cast<unsigned char>(text[1]) & 0x3Fu);
        // The letter д is D0 B4, so u is 0x434, less 0x20 is 0x414, written back as D0 94. Both
        // bytes are rewritten since the lead byte can change too: р is D1 80 and its capital D0
        // A0. Characters outside the two ranges come back as they were, and the length stays at
        // two bytes.
        u = u >= 0x430 && u <= 0x44F ? u - 0x20 : u >= 0x450 && u <= 0x45F ? u - 0x50 : u;
        text[0] = static_cast<char>(0xC0 | (u >> 6));
        text[1] = static_cast<char>(0x80 | (u & 0x3F));
    }
    // The table's descriptions therefore carry no full stop of their own; one there would be
    // doubled in the manual.
    return text + ".";
}

} // namespace

// Keeps the order of PictureFormats and puts the translated "or" before the last entry only: three
// formats give the pattern ".a, .b or .c", a single one stands alone, and none gives an empty
// string.
std::string PictureExtensions() {
    const auto formats = PictureFormats();
    std::string list;
    for (std::size_t i = 0; i < formats.size(); ++i) {
        if (i > 0)
            list += i + 1 == formats.size() ? AfxTerminalText("Terminal", " or ") : ", ";
        list += std::string(".") + formats[i].pszExtension;
    }
    return list;
}

// The local static is filled once, by the first caller, and the reference stays good until the
// program ends. A change of language after that call does not reach the table, so the language has
// to be chosen before it.
const CommandLineHelp& Help() {
    static const CommandLineHelp help = [] {
        const auto formats = PictureFormats();
        // The examples below use these two, so that they name formats the program can write. There
        // must be at least one format, as front and back of an empty list are undefined; with
        // exactly one, both are the same.
        const std::string strFirst = formats.front().pszExtension;
        const std::string strLast = formats.back().pszExtension;
        CommandLineHelp h;
        // Both outputs follow this order. ParseStartupOptions does not read the table, so a new
        // option has to be added in both places, and limits spelled out in the wording, such as
        // the 8 of --scale or the 99 of --max, have to be changed along with the parser's. An
        // empty strValue marks an option that takes no value.
        h.options = {
            {"--keys-from", AfxTerminalText("Terminal", "FILE"),
             AfxTerminalText(
                 "Terminal",
                 "add the keys in FILE too, separated by white space or commas (- reads "
                 "standard input, and a FIFO is read as the stream it is), at most 100000000 "
                 "keys from one file; a tree file saved from the window builds the same tree")},
            {"--solve", "",
             AfxTerminalText("Terminal", "then find the longest path, as the Solve button does")},
            {"--random", "N",
             AfxTerminalText("Terminal", "add N distinct random keys (1 to 1000000), in random "
                                         "order, after the others")},
            {"--max", "K",
             AfxTerminalText("Terminal", "with --random, the largest key (99 when not given, or "
                                         "N - 1 where that is more)")},
            {"--seed", "S",
             AfxTerminalText("Terminal", "with --random, the seed: the same seed gives the same "
                                         "keys, also with --export")},
            {"--steps", "",
             AfxTerminalText("Terminal", "play each command in the window step by step, for this "
                                         "run (as Show steps, Ctrl+T, does); the keys given are "
                                         "the tree to start from, not played")},
            {"--play", AfxTerminalText("Terminal", "COMMAND"),
             AfxTerminalText("Terminal", "once the keys are in, carry out COMMAND with steps on: "
                                         "add:K, find:K, delete:K, solve, delsel, inorder, "
                                         "preorder, postorder or levels; in the window it plays, "
                                         "with --export FILE.pdf its steps are written a page a "
                                         "frame, with a .png or .svg export a picture a frame "
                                         "(FILE-01.png, ...)")},
            {"--layout", "compact|order",
             AfxTerminalText("Terminal", "the picture's layout, for this run and for --export: "
                                         "compact (the default), or order, each key in a column "
                                         "of its own in key order, as a textbook draws it")},
            {"--lang", AfxTerminalText("Terminal", "LANG"),
             AfxTerminalText(
                 "Terminal",
                 "show the window and speak on the terminal in LANG, ru (Russian) or en "
                 "(English), whatever the locale")},
            {"--export", AfxTerminalText("Terminal", "FILE"),
             AfxFormatText(
                 AfxTerminalText("Terminal",
                                 "write the whole picture to FILE (%1) and exit without opening "
                                 "a window; works with no display; - writes it to standard "
                                 "output, in the format --format names"),
                 {PictureExtensions()})},
            {"--background", "white|transparent",
             AfxTerminalText("Terminal", "with --export, the picture on white, or on nothing "
                                         "(the canvas colour left clear, inside plain circles "
                                         "too), for slides; grey, the window's own, when not "
                                         "given")},
            {"--format", "png|svg|pdf",
             AfxTerminalText("Terminal", "with --export, the picture's format, whatever the "
                                         "file's name (needed with --export -); pdf with "
                                         "--play")},
            {"--scale", "N",
             AfxTerminalText("Terminal", "with --export, draw a PNG picture N times as large "
                                         "(above 0 to 8, such as 2 or 0.25; 1, the window's own "
                                         "pixels, when not given), for slides and big trees")},
            {"-h, --help", "", AfxTerminalText("Terminal", "print this help and exit")},
            {"-v, --version", "", AfxTerminalText("Terminal", "print the version and exit")},
        };
        // Statuses 1 and 2 are the ones ParseStartupOptions puts in its errors; the two sides have
        // to agree.
        h.statuses = {
            {0,
             AfxTerminalText("Terminal",
                             "the window was closed, the picture written, or help or the version "
                             "printed")},
            {1, AfxTerminalText("Terminal",
                                "a file could not be read or written, or there is no display")},
            {2, AfxTerminalText("Terminal", "a bad option or key")},
            {130, AfxTerminalText("Terminal", "stopped by Ctrl+C (SIGINT)")},
            {143, AfxTerminalText("Terminal", "stopped by SIGTERM")},
        };
        // The commands are meant to be typed as they stand and so are not translated; their
        // explanations are.
        h.examples = {
            {"treeview 50 25 75 10 30 60 90",
             AfxTerminalText("Terminal", "open the window with this tree")},
            {"treeview --solve --export tree." + strFirst + " 50 25 75 10 30 60 90",
             AfxTerminalText("Terminal", "write the tree with its longest path marked")},
            {"seq 0 99 | treeview --keys-from - --export chain." + strLast,
             AfxTerminalText("Terminal",
                             "write a chain of a hundred keys read from standard input")},
            {"treeview 50 25 75 10 30 --play add:27 --export steps.pdf",
             AfxTerminalText("Terminal", "write the steps of Add 27, a page a step")},
        };
        return h;
    }();
    return help;
}

std::string Usage() {
    const CommandLineHelp& help = Help();
    // This opening does not go through Wrapped: its line breaks are part of the wording, and a
    // translation has to bring its own.
    std::string text = AfxTerminalText(
        "Terminal", "Usage: treeview [OPTION...] [KEY...]\n"
                    "Build a binary search tree of unsigned 32-bit keys by hand and watch it "
                    "drawn.\n\n"
                    "Each KEY (a decimal number from 0 to 4294967295) is added in order, as if "
                    "it had been\ntyped and added in the window.\n\n");
    for (const auto& option : help.options) {
        std::string head = "  " + option.strNames;
        if (!option.strValue.empty())
            head += " " + option.strValue;
        const std::size_t nHead = Columns(head);
        // Pads to the indent, with one space at least. "  --solve" has 9 columns and gets 12
        // spaces; "  --background white|transparent" has 32 and gets one. The comparison comes
        // first because kIndent - nHead is unsigned and would wrap round for a long head.
        head += std::string(nHead + 1 < kIndent ? kIndent - nHead : 1, ' ');
        text += head + Wrapped(option.strText, Columns(head)) + "\n";
    }
    text += AfxTerminalText("Terminal", "\nQt's own options, such as -style NAME and -platform "
                                        "NAME, are accepted too.\n\nExit status:\n");
    for (const auto& status : help.statuses) {
        std::string head = "  " + std::to_string(status.nStatus);
        // Needs a head shorter than the indent, as the subtraction is unsigned: status 130 makes 5
        // characters and 16 spaces. Digits are one byte each, so size() serves as the column count
        // here.
        head += std::string(kIndent - head.size(), ' ');
        text += head + Wrapped(status.strText, head.size()) + "\n";
    }
    text += AfxTerminalText("Terminal", "\nExamples:\n");
    // The command alone is printed; its explanation appears in the manual only.
    for (const auto& example : help.examples)
        text += "  " + example.strCommand + "\n";
    return text;
}

std::string ManSections() {
    const CommandLineHelp& help = Help();
    std::string troff = AfxFormatText(".SH %1\n", {AfxTerminalText("Terminal", "OPTIONS")});
    for (const auto& option : help.options) {
        // .BI sets its arguments in bold and italic by turns and joins them without a space, so
        // the space between name and value is kept inside the quotes. The value itself goes in
        // unquoted and has to be a single word.
        if (option.strValue.empty())
            troff += ".TP\n.B " + Troff(option.strNames) + "\n";
        else
            troff += ".TP\n.BI \"" + Troff(option.strNames) + " \" " + option.strValue + "\n";
        // Sentence comes first, since it needs the plain first letter; after Troff the text could
        // begin with an escape.
        troff += Troff(Sentence(option.strText)) + "\n";
    }
    // Already written as troff, with its own requests and escapes. Troff() would turn these into
    // visible text.
    troff +=
        AfxTerminalText("Terminal", ".PP\nQt's own options, such as\n.B \\-style\n.I name\n"
                                    "and\n.B \\-platform\n.IR name ,\nare accepted as well.\n");
    troff += AfxFormatText(".SH %1\n", {AfxTerminalText("Terminal", "EXIT STATUS")});
    for (const auto& status : help.statuses)
        troff += ".TP\n.B " + std::to_string(status.nStatus) + "\n" +
                 Troff(Sentence(status.strText)) + "\n";
    troff += AfxFormatText(".SH %1\n", {AfxTerminalText("Terminal", "EXAMPLES")});
    // The explanation comes first, as a paragraph, and the command below it, set in by .RS and
    // .RE.
    for (const auto& example : help.examples)
        troff += ".PP\n" + Troff(Sentence(example.strText)) + "\n.PP\n.RS\n.B " +
                 Troff(example.strCommand) + "\n.RE\n";
    return troff;
}
