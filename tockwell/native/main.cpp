#include "tockwell/native/Startup.h"

int main(int argc, char** argv) {
    return tockwell::run(std::vector<std::string>(argv, argv + argc));
}
