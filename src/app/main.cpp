#include "app/Main.h"

int main(int argc, char** argv) { return rv::runProgram(argc, argv); }
