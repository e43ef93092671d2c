// Clone files: the memory image as 127 lines of hexadecimal text, the model's header line and
// one line per transfer block, each ending in CR LF.
#pragma once

#include <string>

namespace zt {

struct CloneContext;
class MemoryImage;
struct MemoryMap;

// Reads a clone file into the memory image; shows "Loading ..." once the file is open. A file
// that ends after fewer blocks than the map holds replaces those blocks only. 0, 78 for a file
// that is not a clone file of this model, or the error number of a failed open or read; on
// any failure the memory is left exactly as it was.
int LoadCloneFile(const CloneContext& clone, const std::string& path, const std::string& model_code,
                  const std::string& model_revision);
// The same, and how many data lines were read into the memory: the map's block count for a
// complete file, fewer for one that ends early (0 for an empty or header-only file).
int LoadCloneFile(const CloneContext& clone, const std::string& path, const std::string& model_code,
                  const std::string& model_revision, int& blocks_read);

// The clone file of a memory image: the header line, then one line per block, each ending in
// CR LF.
std::string CloneFileText(const MemoryImage& image, const MemoryMap& map, const std::string& model_code,
                          const std::string& model_revision);

// Writes the whole memory image as a clone file, showing "Saving ..." first. The file it
// replaces stays intact unless every line was written. 0 or the error number of the failure
// (61 for a full disk).
int SaveCloneFile(const CloneContext& clone, const std::string& path, const std::string& model_code,
                  const std::string& model_revision);

}  // namespace zt
