#pragma once

#include <string>
#include <vector>

// "storytool graph FILE.csv MODELS_DIR [--expect-endings LIST] [--svg OUT.svg] [--thresholds]":
// checks the chapter graph of MODELS_DIR/nodes against the database and prints it as
// text (and with --svg draws it); --thresholds also works out how close the common route
// can bring each route character to the route choice. Problems print as "FILE: text".
// Exit 0 clean, 1 with problems, 2 bad arguments.
int RunGraphCommand(const std::vector<std::string>& args);
