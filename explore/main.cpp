// taylor-explore: the evaluator of the taylor program from the command line,
// for any range, increment, step count and results file, and for the
// evaluations the program itself never calls.
#include <cstdlib>
#include <exception>
#include <iostream>

#include "console/StandardStreams.h"
#include "explore/Program.h"
#include "explore/WierszPolecen.h"

int main(int argc, char** argv) {
    try {
        // Before any file is opened: see the header.
        if (!taylor::przygotujStandardoweStrumienie()) {
            std::cerr << taylor::explore::kProgram
                      << ": cannot open the null device for a closed standard stream" << std::endl;
            return EXIT_FAILURE;
        }
        return taylor::explore::wykonaj(argc, argv);
    } catch (const std::exception& e) {
        // Out of memory, say: nothing the arguments could have prevented.
        std::cerr << taylor::explore::kProgram << ": " << e.what() << std::endl;
        return EXIT_FAILURE;
    }
}
