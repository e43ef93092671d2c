#include "app/memory_compare.h"

#include <string>
#include <vector>

#include "app/layer_contexts.h"
#include "app/program.h"
#include "app/program_clone.h"
#include "clone/clone_context.h"
#include "clone/clone_file.h"
#include "core/command_codes.h"
#include "core/memory_image.h"
#include "core/text_screen.h"
#include "files/drives.h"
#include "files/file_selector.h"
#include "files/path_parts.h"
#include "radio/image_check.h"
#include "radio/memory_comparison.h"
#include "radio/radio_state.h"
#include "screens/screen_access.h"
#include "widgets/boxes.h"
#include "widgets/list_window.h"
#include "widgets/ui.h"

namespace zt {

namespace {

constexpr std::string_view kNoDifference = "No difference";

// A memory beside the program's: its own image and tables, judged by the program's settings.
struct OtherMemory {
  explicit OtherMemory(const MemoryImage& start) : image(start) {}

  MemoryImage image;
  RadioState tables;

  RadioMemory Of(const Program& program) {
    return RadioMemory{image, tables, program.settings.general_coverage, program.settings.printable_chars};
  }
};

// The screen under the menus and the file selector, alone under the window: they closed with
// the pick.
void ShowScreenAlone(Program& program) {
  const int code = program.menus.path.First();
  if (!code::IsScreen(code)) return;
  TextScreen& screen = program.screen;
  screen.SetColours(7, 0);
  ClearArea(screen, 1, 1, screen.Rows() - 1, screen.Columns());
  ShowScreen(ScreensOf(program), code);
}

// The other memory as the editor would hold it after a load or a read (the image check's
// repairs made), compared with the program's memory and listed.
void ShowDifferences(Program& program, OtherMemory& other, const std::string& title) {
  CheckImage(other.Of(program));
  std::vector<std::string> lines = ComparisonLines(CompareMemories(RadioOf(program), other.Of(program), true));
  if (lines.empty()) lines.emplace_back(kNoDifference);
  ShowScreenAlone(program);
  ShowListWindow(UiOf(program), "Memory | " + title, lines);
}

std::string FilePart(const std::string& path) {
  std::string drive, directory, file_part;
  SplitPath(path, drive, directory, file_part);
  return file_part;
}

}  // namespace

void CompareWithFile(Program& program) {
  std::string pattern = std::string(1, CurrentDrive(program.files)) + ":*.RMX";
  if (FileSelector(FilesOf(program), pattern) != 0) return;
  ClearErrorStatus(program.errors);
  // Over the memory as it is, as Load reads a file: a file that ends early differs nowhere
  // after its end.
  OtherMemory other(program.image);
  const Settings& settings = program.settings;
  int blocks_read = 0;
  const CloneContext clone{program.platform, other.image, program.map, nullptr};
  const int status = LoadCloneFile(clone, pattern, settings.model_code, settings.model_revision, blocks_read);
  SetErrorStatus(program.errors, status);
  if (status != 0) return;
  ShowDifferences(program, other, FilePart(pattern));
}

void CompareWithRadio(Program& program) {
  MemoryImage empty;
  empty.LoadMemoryMap(program.map);
  OtherMemory other(empty);
  if (ReadRadioInto(program, other.image) != 0) return;
  ShowDifferences(program, other, "Radio");
}

}  // namespace zt
