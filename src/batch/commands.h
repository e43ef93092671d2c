// The commands of the command-line program. Each writes its results to the invocation's standard
// output and its messages to its standard error, and returns the program's exit status.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "batch/invocation.h"

namespace zt::batch {

struct CheckOptions {
  bool marine = false;  // the distress-and-safety check as well: a fault makes the status 1
  bool json = false;    // one JSON document for all the files
};
// Each file's verdict of the image check, and the fields the screens show marked as bad.
int RunCheck(Invocation& invocation, const Judgement& judgement, const std::vector<std::string>& files,
             const CheckOptions& options = {});

// Every field of the six screens, as tab-separated lines or as one JSON array.
int RunDump(Invocation& invocation, const Judgement& judgement, const std::string& file, bool json);
// The same for several files: each line after the file's name, or one JSON document with each
// file's verdict, bad fields, marine findings and fields. One file is dumped as by RunDump.
int RunDumpFiles(Invocation& invocation, const Judgement& judgement, const std::vector<std::string>& files, bool json);

// The fields whose text differs, and with `bytes` the differing bytes that no field shows.
int RunDiff(Invocation& invocation, const Judgement& judgement, const std::string& file_a, const std::string& file_b,
            bool json, bool bytes);

// The user channels as CSV, to `out` or to standard output.
int RunExport(Invocation& invocation, const Judgement& judgement, const std::string& file,
              const std::optional<std::string>& out);

struct ImportRequest {
  std::string file;  // the clone file the channels are applied to
  std::string csv;
  std::string out;       // may be `file`
  bool replace = false;  // empty the channels the CSV does not name (channel 0 excepted)
};
int RunImport(Invocation& invocation, const Judgement& judgement, const ImportRequest& request);

struct SetRequest {
  std::vector<std::string> assignments;  // "NAME=VALUE", NAME as the Common screen shows it
  std::vector<std::string> files;
  bool dry_run = false;  // print what would change, write nothing
};
// Sets Common settings in every file, each written whole or not at all, its previous version
// kept; a file where any value is refused is left as it was.
int RunSet(Invocation& invocation, const Judgement& judgement, const SetRequest& request);

struct PlanRequest {
  std::string name;         // "itu-duplex", "distress-safety"
  std::string band;         // "4" ... "25", or empty
  std::optional<int> from;  // ITU channel numbers
  std::optional<int> to;
  std::optional<int> at;  // renumber the rows' locations from here
};
// The rows of a channel plan of the data folder, in the export layout.
int RunPlan(Invocation& invocation, const PlanRequest& request);

struct LineChoice {
  std::string port = "1";  // "1", "2" or a device path
  bool quiet = false;      // no progress bar
};
// Reads the radio into the clone file `out`, written only after a complete read.
int RunRead(Invocation& invocation, const LineChoice& line, const std::string& out);
// Writes the clone file to the radio once the image check has passed. With `verify`, a
// complete write is read back (kept in the backups as every read) and compared: 1 and the
// differences, as diff prints them with --bytes, when the radio holds something else.
int RunWrite(Invocation& invocation, const Judgement& judgement, const LineChoice& line, const std::string& file,
             bool verify = false);

// The serial devices that could be port 1 or 2.
int RunPorts(Invocation& invocation);

}  // namespace zt::batch
