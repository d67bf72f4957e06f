// What the fuzz targets share: a scratch folder for the readers that take files, the input
// as text, and a check that ends the run (so that the fuzzer keeps the input) when a
// property every input must have does not hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzzing {

// One folder per process, emptied by the targets as they need and removed at exit.
const std::filesystem::path& scratchFolder();

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Writes the bytes as the file, replacing whatever was there.
void plantFile(const std::filesystem::path& file, std::string_view contents);

// Splits the input at the first NUL byte: two independent fields from one input.
std::pair<std::string_view, std::string_view> splitAtNul(std::string_view input);

inline void check(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "fuzz property violated: %s\n", property);
        std::abort();
    }
}

} // namespace fuzzing

// The entry point every target defines; libFuzzer or ReplayMain.cpp calls it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
