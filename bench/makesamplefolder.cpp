// SPDX-License-Identifier: GPL-3.0-or-later
// makesamplefolder FOLDER ENTRIES: fills FOLDER with a sample project folder.
#include "samplefolder.h"

#include <charconv>
#include <cstring>
#include <exception>
#include <iostream>

// Parses an entry count, hands the folder to fillSampleFolder and prints the mix it returns. A
// wrong argument count, a malformed number or a negative one exits with 2, a failed fill with 1.
int main(int argc, char** argv)
{
    long long entries = -1;
    if (argc == 3) {
        const char* end = argv[2] + std::strlen(argv[2]);
        const auto [last, error] = std::from_chars(argv[2], end, entries);
        // Trailing characters are refused too: "12x" parses as 12 but stops short of the end.
        if (error != std::errc() || last != end)
            entries = -1;
    }
    if (entries < 0) {
        std::cerr << "usage: makesamplefolder FOLDER ENTRIES\n";
        return 2;
    }
    try {
        const auto contents = quintavo::bench::fillSampleFolder(argv[1], entries);
        std::cout << contents.listed << " listed, " << contents.notMatching << " not matching, " << contents.hidden
                  << " hidden, " << contents.folders << " folders\n";
    } catch (const std::exception& error) {
        std::cerr << "makesamplefolder: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
