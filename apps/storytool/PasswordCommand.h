#pragma once

#include <string>
#include <vector>

// "storytool password": reads a new designer password from standard input (without echo
// when it is a terminal, asked twice there) and prints its salted hash for the designer
// entrance's setting. The password is never taken from the command line, where other
// users and the shell's history would see it. Exit code 0 printed, 1 no usable password,
// 2 bad arguments.
int RunPasswordCommand(const std::vector<std::string>& args);
