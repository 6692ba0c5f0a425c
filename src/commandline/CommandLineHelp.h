#pragma once

// What the command line offers, told once: one table of options, exit statuses and
// examples, which --help prints as text and the manual page as troff, so that the two say
// the same.

#include <string>
#include <vector>

struct CommandLineHelp {
    struct Option {
        std::string strNames; // "-h, --help"
        std::string strValue; // "FILE", or empty
        std::string strText;  // what it does, a sentence or two
    };
    struct Status {
        int nStatus;
        std::string strText;
    };
    struct Example {
        std::string strCommand;
        std::string strText;
    };
    std::vector<Option> options;
    std::vector<Status> statuses;
    std::vector<Example> examples;
};

const CommandLineHelp& Help();

// The extensions of the picture's formats for a reader: ".png or .svg".
std::string PictureExtensions();

// The text of --help.
std::string Usage();

// The manual page's OPTIONS, EXIT STATUS and EXAMPLES sections, in troff.
std::string ManSections();
