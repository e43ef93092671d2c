// Program-wide state of the files: the usable drives and the current one.
#pragma once

#include <array>

namespace zt {

struct FilesState {
  // One flag per drive letter A to Z: true when the letter names a usable drive. Here the one
  // drive C: stands for the whole file tree.
  std::array<bool, 26> drive_table{};
  char current_drive = 'C';
};

}  // namespace zt
