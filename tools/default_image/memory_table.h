// The readable table of a radio memory (default_memory.txt) turned into a memory image.
#pragma once

#include <stdexcept>
#include <string>

namespace zt {

class MemoryImage;
struct Settings;

// The memory image being filled, and the settings that name the modes and the printable
// characters.
struct Memory {
  MemoryImage& image;
  const Settings& settings;
};

// A fault of the table, with the number of the line it is on.
struct TableError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Fills the memory image from the table's text: everything the table names, the
// identification text, and empty channels and 00 bytes for the rest. Throws TableError for a
// statement it cannot read and for anything the table must name but does not.
void FillMemoryFromTable(Memory memory, const std::string& table);

}  // namespace zt
