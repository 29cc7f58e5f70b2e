/*
 * Passes the arguments and standard streams to RunCli and returns its status.
 */
#include <iostream>

#include "cli/cli.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return ambrel::cli::RunCli(argc, argv, std::cin, std::cout, std::cerr);
}
