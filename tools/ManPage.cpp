// Writes the manual page: its template with the comment line `.\" help sections` replaced by the
// sections that --help prints too (options, exit statuses, examples), from the same table.
//
// usage: treeview_manpage TEMPLATE OUTPUT [LANGUAGE]   (the terminal's language: ru or en)

#include "commandline/CommandLineHelp.h"
#include "platform/Translate.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: treeview_manpage TEMPLATE OUTPUT [LANGUAGE]\n");
        return 2;
    }
    AfxSetTerminalLanguage(argc == 4 ? argv[3] : "en");
    std::ifstream in(argv[1]);
    std::ofstream out(argv[2], std::ios::trunc);
    if (!in || !out) {
        std::fprintf(stderr, "treeview_manpage: cannot read %s or write %s\n", argv[1], argv[2]);
        return 1;
    }
    for (std::string line; std::getline(in, line);)
        out << (line == ".\\\" help sections" ? ManSections() : line + "\n");
    out.flush();
    return out ? 0 : 1;
}
