/*
 * Runs the companion on the process's own arguments and streams.
 */
#include <iostream>

#include "cli/cli.h"

int main(int argc, char** argv) {
    ambrel::cli::UseUserLanguage();
    std::ios::sync_with_stdio(false);
    return ambrel::cli::RunCli(argc, argv, std::cin, std::cout, std::cerr);
}
