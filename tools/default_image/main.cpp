// Writes the default image from its readable table, or checks that a committed image is what
// the table gives:
//
//   zt5307-default-image tools/default_image/default_memory.txt 'share/385VS#01.INI'
//   zt5307-default-image --check tools/default_image/default_memory.txt 'share/385VS#01.INI'
//
// The memory must be legal as it stands: the image check must find nothing to report and
// nothing to repair, so the editor starts on exactly these bytes.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "clone/clone_context.h"
#include "clone/clone_file.h"
#include "core/error_state.h"
#include "core/memory_image.h"
#include "core/settings.h"
#include "memory_table.h"
#include "radio/image_check.h"
#include "radio/radio_memory.h"
#include "radio/radio_state.h"
#include "support/test_platform.h"

namespace {

bool ReadWholeFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// The addresses where the image check changed the memory, for the message.
std::string ChangedAddresses(const zt::Bytes& before, const zt::Bytes& after, int base) {
  std::string list;
  for (std::size_t i = 0; i < before.size() && list.size() < 60; ++i) {
    if (before[i] == after[i]) continue;
    char address[8];
    std::snprintf(address, sizeof address, " %04X", base + static_cast<int>(i));
    list += address;
  }
  return list;
}

int Usage() {
  std::cerr << "usage: zt5307-default-image [--check] TABLE IMAGE\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int next = 1;
  const bool check = argc > 1 && std::string(argv[1]) == "--check";
  if (check) ++next;
  if (argc - next != 2) return Usage();
  const std::string table_path = argv[next];
  const std::string image_path = argv[next + 1];

  std::string table;
  if (!ReadWholeFile(table_path, table)) {
    std::cerr << table_path << ": cannot be read\n";
    return 1;
  }

  // Files are written through the headless platform; nothing else of it is used.
  zt::TestPlatform headless;
  const zt::Settings settings;
  zt::ErrorState errors;
  zt::LoadErrorMessageTable(errors);
  zt::MemoryMap map;
  zt::MemoryImage image;
  zt::RadioState tables;
  image.LoadMemoryMap(map);
  try {
    zt::FillMemoryFromTable({image, settings}, table);
  } catch (const zt::TableError& error) {
    std::cerr << table_path << ": " << error.what() << "\n";
    return 1;
  }

  const zt::Bytes filled = image.Raw();
  const int result = zt::CheckImage({image, tables, settings.general_coverage, settings.printable_chars});
  if (result != 0) {
    std::cerr << table_path << ": the memory is not legal: " << zt::ErrorText(errors, result) << "\n";
    return 1;
  }
  if (image.Raw() != filled) {
    std::cerr << table_path << ": the image check would change the memory at"
              << ChangedAddresses(filled, image.Raw(), image.Base()) << "\n";
    return 1;
  }

  const std::string out_path =
      check ? (std::filesystem::temp_directory_path() / ("zt5307-default-image-" + std::to_string(getpid()))).string()
            : image_path;
  if (const int status = zt::SaveCloneFile({headless.platform, image, map, {}}, out_path, settings.model_code,
                                           settings.model_revision);
      status != 0) {
    std::cerr << out_path << ": cannot be written: " << zt::ErrorText(errors, status) << "\n";
    return 1;
  }
  if (!check) return 0;

  std::string made, committed;
  ReadWholeFile(out_path, made);
  std::error_code ignored;
  std::filesystem::remove(out_path, ignored);
  if (!ReadWholeFile(image_path, committed)) {
    std::cerr << image_path << ": cannot be read\n";
    return 1;
  }
  if (made != committed) {
    std::cerr << image_path << ": differs from what " << table_path << " gives; write it again with\n"
              << "  zt5307-default-image " << table_path << " '" << image_path << "'\n";
    return 1;
  }
  return 0;
}
