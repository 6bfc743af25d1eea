/*
 * Hands the arguments after the program name to app::RunCommandLine, whose result becomes the exit
 * code.
 */
#include <string>
#include <vector>

#include "app/CommandLine.h"

int main(int argc, char** argv) { return app::RunCommandLine(std::vector<std::string>(argv + 1, argv + argc)); }
