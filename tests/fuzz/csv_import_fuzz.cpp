// Feeds arbitrary bytes to the import as the text of a CSV file, over the sample radio's memory.
// Every refusal must name its line and column and print no control character; a list the
// import takes must survive the round trip: what export writes of the channels, imported
// again (replacing every other channel), gives the same channels.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "batch/channel_import.h"
#include "radio/chirp_layout.h"
#include "radio/csv.h"
#include "batch/radio_image.h"
#include "radio/user_channels.h"
#include "core/command_codes.h"
#include "radio/field_directory.h"
#include "support/test_platform.h"

namespace {

using namespace zt;
using namespace zt::batch;

void Check(bool condition) {
  if (!condition) std::abort();
}

// The sample radio as the import judges against it, loaded once.
struct Setup {
  Setup() {
    invocation.default_image_path = ZT5307_SOURCE_DIR "/share/385VS#01.INI";
    CloneFileLoader loader(invocation, {});
    Check(!loader.Load(ZT5307_SOURCE_DIR "/tests/e2e/data/radio_memory.rmx", base));
    judged = base;
    CheckLoaded(judged, invocation, {});
  }
  TestPlatform test;
  std::ostringstream out;
  std::ostringstream err;
  Invocation invocation{test.platform, out, err};
  RadioImage base;
  RadioImage judged;
};

bool PrintsSafely(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

// What export writes of the user channels up to "Max user ch No.".
std::string Exported(const MemoryImage& image) {
  std::string text = ChirpHeaderLine();
  for (int channel = 0; channel < data::kUserChannelCount; ++channel) {
    if (!LocateField(image, code::kUserCh, field::kUserRx, channel).found) break;
    const StoredChannel stored = ReadUserChannel(image, channel);
    if (stored.entry) text += CsvRecordLine(ChirpFields(*stored.entry));
  }
  return text;
}

// The records of a list as the import reads it; false for malformed quoting.
bool Records(std::string_view text, std::vector<CsvRecord>& records) {
  CsvProblem problem;
  if (ReadCsv(text, records, problem, ChannelListSeparator(text))) return true;
  Check(problem.line >= 1 && !problem.reason.empty());
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Setup setup;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<CsvRecord> records;
  if (!Records(text, records)) return 0;

  RadioImage judged = setup.judged;
  const ChannelImport import{MemoryOf(judged, setup.invocation, {}), {}, false};
  RadioImage target = setup.base;
  const std::vector<Refusal> refusals = ImportChannels(import, records, target.image);
  if (!refusals.empty()) {
    for (const Refusal& refusal : refusals) {
      Check(refusal.line >= 1 && !refusal.column.empty() && !refusal.reason.empty());
      Check(PrintsSafely(refusal.reason));
    }
    Check(target.image.Raw() == setup.base.image.Raw());  // nothing written
    return 0;
  }

  const std::string exported = Exported(target.image);
  std::vector<CsvRecord> again;
  Check(Records(exported, again));
  RadioImage replaced = setup.base;
  const ChannelImport replacing{MemoryOf(judged, setup.invocation, {}), {}, true};
  Check(ImportChannels(replacing, again, replaced.image).empty());
  Check(Exported(replaced.image) == exported);
  return 0;
}
