// Runs a fuzz target over saved inputs where no libFuzzer is linked (GCC builds, the unit
// tests): each argument is an input file or a folder of them. A crash or a violated property
// ends the program; a missing path fails it.
#include "fuzz/FuzzSupport.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace {

bool replay(const std::filesystem::path& input) {
    std::ifstream file(input, std::ios::binary);
    if (!file) {
        std::cerr << "cannot read " << input << '\n';
        return false;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                  std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

} // namespace

int main(int argumentCount, char** arguments) {
    std::size_t replayed = 0;
    for (int index = 1; index < argumentCount; ++index) {
        const std::filesystem::path path = arguments[index];
        std::vector<std::filesystem::path> inputs;
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                inputs.push_back(entry.path());
            }
        } else {
            inputs.push_back(path);
        }
        for (const auto& input : inputs) {
            if (!replay(input)) {
                return 1;
            }
            ++replayed;
        }
    }
    std::cout << "replayed " << replayed << " inputs\n";
    return replayed > 0 ? 0 : 1;
}
