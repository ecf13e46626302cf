// Replays stored inputs through a fuzz target, without libFuzzer: every
// regular file of every directory named on the command line (in name order)
// goes once through LLVMFuzzerTestOneInput. A directory that does not exist
// holds no inputs. Ends with status 0 when all of them ran; a failed check
// aborts with the input's name.
#include "fuzz_support.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char **argv) {
    namespace fs = std::filesystem;
    for (int i = 1; i < argc; ++i) {
        std::vector<fs::path> files;
        std::error_code ec;
        for (const fs::directory_entry &e : fs::directory_iterator(argv[i], ec))
            if (e.is_regular_file())
                files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (const fs::path &file : files) {
            std::ifstream in(file, std::ios::binary);
            std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
            const std::string name = file.string();
            fuzz::set_current_input(name.c_str());
            // libFuzzer never passes a null pointer, not even for an empty input.
            static const std::uint8_t nothing = 0;
            const std::uint8_t *data =
                bytes.empty() ? &nothing : reinterpret_cast<const std::uint8_t *>(bytes.data());
            LLVMFuzzerTestOneInput(data, bytes.size());
        }
        fuzz::set_current_input(nullptr);
        std::printf("%zu inputs replayed from %s\n", files.size(), argv[i]);
    }
    return 0;
}
