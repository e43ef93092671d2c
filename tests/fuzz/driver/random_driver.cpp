// A plain driver for libFuzzer-style entry points: runs every file of the corpus folders given
// on the command line, then --runs=N inputs made by mutating them with a fixed --seed, so a
// run is bounded and repeatable. Built with the sanitizers it finds what libFuzzer would,
// without needing clang.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Mutate(std::vector<std::uint8_t>& data, std::mt19937& rng) {
  std::uniform_int_distribution<int> kind(0, 5);
  const int steps = 1 + static_cast<int>(rng() % 8);
  for (int s = 0; s < steps; ++s) {
    const std::size_t n = data.size();
    switch (kind(rng)) {
      case 0:  // flip a bit
        if (n) data[rng() % n] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
        break;
      case 1:  // random byte
        if (n) data[rng() % n] = static_cast<std::uint8_t>(rng());
        break;
      case 2:  // insert bytes
        data.insert(data.begin() + static_cast<long>(n ? rng() % (n + 1) : 0), 1 + rng() % 4,
                    static_cast<std::uint8_t>(rng()));
        break;
      case 3:  // erase a stretch
        if (n) {
          const std::size_t at = rng() % n;
          data.erase(data.begin() + static_cast<long>(at),
                     data.begin() + static_cast<long>(std::min(n, at + 1 + rng() % 16)));
        }
        break;
      case 4:  // interesting byte
        if (n) {
          static const std::uint8_t kInteresting[] = {0x00, 0xFF, 0x7F, 0x80, 0x0D, 0x0A, 0xFE,
                                                      0xFD, 0x99, 0x9A, '0',  'F',  ' '};
          data[rng() % n] = kInteresting[rng() % sizeof kInteresting];
        }
        break;
      default:  // duplicate a stretch
        if (n) {
          const std::size_t at = rng() % n;
          const std::size_t len = std::min(n - at, static_cast<std::size_t>(1 + rng() % 32));
          std::vector<std::uint8_t> piece(data.begin() + static_cast<long>(at),
                                          data.begin() + static_cast<long>(at + len));
          data.insert(data.begin() + static_cast<long>(rng() % (n + 1)), piece.begin(), piece.end());
        }
        break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  long runs = 1000;
  unsigned seed = 1;
  std::vector<std::vector<std::uint8_t>> corpus;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--runs=", 7) == 0) {
      runs = std::strtol(argv[i] + 7, nullptr, 10);
    } else if (std::strncmp(argv[i], "--seed=", 7) == 0) {
      seed = static_cast<unsigned>(std::strtoul(argv[i] + 7, nullptr, 10));
    } else if (std::filesystem::is_directory(argv[i])) {
      for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
        if (entry.is_regular_file()) corpus.push_back(ReadFile(entry.path()));
      }
    } else if (std::filesystem::is_regular_file(argv[i])) {
      corpus.push_back(ReadFile(argv[i]));
    }
  }
  if (corpus.empty()) corpus.emplace_back();
  for (const auto& input : corpus) LLVMFuzzerTestOneInput(input.data(), input.size());
  std::mt19937 rng(seed);
  for (long r = 0; r < runs; ++r) {
    std::vector<std::uint8_t> input = corpus[rng() % corpus.size()];
    Mutate(input, rng);
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  std::printf("%zu corpus inputs and %ld mutated inputs ran clean\n", corpus.size(), runs);
  return 0;
}
