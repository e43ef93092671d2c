#include "batch_command_line.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <optional>

#include "batch/commands.h"
#include "core/text.h"
#include "zt5307/version.h"

namespace zt::batch {

namespace {

void AddJudgement(CLI::App& command, Judgement& judgement, bool with_expert) {
  if (with_expert) {
    command.add_flag("--expert", judgement.expert_mode, "as the editor's /EXPERT: channel 0's frequencies may change");
  }
  command.add_flag("--gene", judgement.general_coverage,
                   "as the editor's /GENE: a transmit frequency may lie anywhere from 1.6 to 30 MHz");
}

void AddLine(CLI::App& command, LineChoice& line) {
  command.add_option("--port", line.port, "1 or 2 (the editor's ports), or the serial device to use")
      ->capture_default_str()
      ->check([](const std::string& value) { return value.empty() ? std::string("the port may not be empty") : ""; });
  command.add_flag("-q,--quiet", line.quiet, "no progress bar");
}

// The usage of the command that was being read, or of the whole program.
std::string UsageOf(const CLI::App& app) {
  for (const CLI::App* command : app.get_subcommands()) return command->help();
  return app.help();
}

// A message of the command-line reader: it quotes the words given, so each of its lines is
// shown safely.
std::string ShownLines(std::string_view text) {
  std::string shown;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    if (at > 0) shown += '\n';
    shown += ShownSafely(text.substr(at, end - at));
    at = end + 1;
  }
  return shown;
}

// The first word that is not an option names the command; a word that names none is reported
// with the commands there are. Empty when the command line names a command or none at all.
std::string UnknownCommandText(const CLI::App& app, int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--") return "";
    if (!word.empty() && word[0] == '-') continue;
    std::string names;
    for (const CLI::App* command : app.get_subcommands({})) {
      if (command->check_name(word)) return "";
      names += (names.empty() ? "" : ", ") + command->get_name();
    }
    return "unknown command '" + ShownSafely(word) + "'; the commands are " + names;
  }
  return "";
}

// Output that could not be written ends the program with status 3, whatever the command did.
int Finished(std::ostream& results, std::ostream& messages, int status) {
  results.flush();
  if (!results) {
    messages << "zt5307-batch: cannot write standard output" << std::endl;
    return exit_status::kFileOrDevice;
  }
  return status;
}

}  // namespace

int RunBatchCommandLine(int argc, const char* const* argv, std::ostream& results, std::ostream& messages,
                        const std::function<Invocation&()>& make_invocation) {
  CLI::App app{
      "Checks, lists, compares and converts clone files of the TV-H385VS radio and reads and writes "
      "the radio, without the full-screen editor.",
      "zt5307-batch"};
  app.require_subcommand(1, 1);
  app.set_version_flag("--version", std::string("zt5307-batch ") + ZT5307_VERSION);
  app.footer(
      "Exit status: 0 success; 1 illegal data, a distress and safety fault (check --marine), a clone file that "
      "ends before its last block, differences, a refused value or a failed transfer; 2 a wrong command line; 3 a file "
      "or device that cannot be used, a file that is not a "
      "clone file of this radio, or output that cannot be written. "
      "See zt5307-batch(1).");

  Judgement judgement;
  std::vector<std::string> files;
  std::string file;
  std::string file_b;
  bool json = false;
  bool bytes = false;
  bool verify = false;
  std::string out;
  ImportRequest import;
  LineChoice line;
  CheckOptions check_options;
  SetRequest set_request;
  std::vector<std::string> set_words;
  PlanRequest plan_request;

  CLI::App* check = app.add_subcommand("check", "the image check's verdict on each clone file, and the bad fields");
  AddJudgement(*check, judgement, true);
  check->add_flag("--marine", check_options.marine,
                  "also the distress-and-safety check of the user channels (a fault gives status 1)");
  check->add_flag("--json", check_options.json, "one JSON document for all the files");
  check->add_option("FILE", files, "clone files")->required();

  CLI::App* dump = app.add_subcommand("dump", "every field of the six screens");
  AddJudgement(*dump, judgement, false);
  dump->add_flag("--json", json, "one JSON array instead of tab-separated lines");
  dump->add_option("FILE", files, "clone files")->required();

  CLI::App* diff = app.add_subcommand("diff", "the fields two clone files show differently");
  AddJudgement(*diff, judgement, false);
  diff->add_flag("--json", json, "one JSON document instead of tab-separated lines");
  diff->add_flag("--bytes", bytes, "also the differing bytes that no field shows");
  diff->add_option("A", file, "clone file")->required();
  diff->add_option("B", file_b, "clone file")->required();

  CLI::App* export_command = app.add_subcommand("export", "the user channels as CSV in CHIRP's generic layout");
  AddJudgement(*export_command, judgement, false);
  CLI::Option* export_out = export_command->add_option("-o,--output", out, "the CSV file (else standard output)");
  export_command->add_option("FILE", file, "clone file")->required();

  CLI::App* import_command = app.add_subcommand("import", "a clone file with the channels of a CSV applied");
  AddJudgement(*import_command, judgement, true);
  import_command->add_flag("--replace", import.replace, "empty the channels the CSV does not name (not channel 0)");
  import_command->add_option("-o,--output", import.out, "the clone file written (may be FILE)")->required();
  import_command->add_option("FILE", import.file, "clone file")->required();
  import_command->add_option("CSV", import.csv, "CSV file")->required();

  CLI::App* set = app.add_subcommand("set", "Common settings set in clone files, as the Common screen sets them");
  set->add_flag("--expert", judgement.expert_mode,
                "as the editor's /EXPERT: \"Cross ch oper.\", \"ITU ch use\" and \"Freq.program\" may change");
  set->add_flag("-n,--dry-run", set_request.dry_run, "print what would change and write nothing");
  set->add_option("SETTING", set_words, "NAME=VALUE (as the Common screen shows them), then the clone files")
      ->required();

  CLI::App* plan = app.add_subcommand("plan", "rows of a channel plan of the ITU Radio Regulations, ready for import");
  plan->add_option("PLAN", plan_request.name, "itu-duplex or distress-safety")->required();
  plan->add_option("BAND", plan_request.band, "the band of itu-duplex in MHz: 4, 6, 8, 12, 16, 18, 22 or 25");
  plan->add_option("--from", plan_request.from, "the first ITU channel (401 ...)");
  plan->add_option("--to", plan_request.to, "the last ITU channel");
  plan->add_option("--at", plan_request.at, "the user channel the first row goes to (the rest follow)")
      ->check(CLI::Range(0, 160));

  CLI::App* read = app.add_subcommand("read", "the radio's memory into a clone file, as PC <- TR does");
  AddLine(*read, line);
  read->add_option("-o,--output", out, "the clone file written after a complete read")->required();

  CLI::App* write = app.add_subcommand("write", "a clone file to the radio, as PC -> TR does");
  AddJudgement(*write, judgement, false);
  AddLine(*write, line);
  write->add_flag("--verify", verify, "read the radio back after the write and list what differs");
  write->add_option("FILE", file, "clone file")->required();

  CLI::App* ports = app.add_subcommand("ports", "the serial devices that could be port 1 or 2");

  if (const std::string unknown = UnknownCommandText(app, argc, argv); !unknown.empty()) {
    messages << "zt5307-batch: " << unknown << "\n" << app.help();
    return exit_status::kUsage;
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return Finished(results, messages, app.exit(e, results, messages));
  } catch (const CLI::CallForVersion& e) {
    return Finished(results, messages, app.exit(e, results, messages));
  } catch (const CLI::ParseError& e) {
    messages << "zt5307-batch: " << ShownLines(e.what()) << "\n" << UsageOf(app);
    return exit_status::kUsage;
  }

  Invocation& invocation = make_invocation();

  int status = exit_status::kSuccess;
  if (check->parsed()) {
    status = RunCheck(invocation, judgement, files, check_options);
  } else if (dump->parsed()) {
    status = RunDumpFiles(invocation, judgement, files, json);
  } else if (set->parsed()) {
    // The words with "=" name the settings, the rest the files.
    for (const std::string& word : set_words) {
      const bool assignment = set_request.files.empty() && word.find('=') != std::string::npos;
      (assignment ? set_request.assignments : set_request.files).push_back(word);
    }
    if (set_request.assignments.empty() || set_request.files.empty()) {
      messages << "zt5307-batch: set needs NAME=VALUE and then at least one FILE\n" << set->help();
      return exit_status::kUsage;
    }
    status = RunSet(invocation, judgement, set_request);
  } else if (plan->parsed()) {
    status = RunPlan(invocation, plan_request);
  } else if (diff->parsed()) {
    status = RunDiff(invocation, judgement, file, file_b, json, bytes);
  } else if (export_command->parsed()) {
    status = RunExport(invocation, judgement, file, export_out->count() > 0 ? std::optional(out) : std::nullopt);
  } else if (import_command->parsed()) {
    status = RunImport(invocation, judgement, import);
  } else if (read->parsed()) {
    status = RunRead(invocation, line, out);
  } else if (write->parsed()) {
    status = RunWrite(invocation, judgement, line, file, verify);
  } else if (ports->parsed()) {
    status = RunPorts(invocation);
  }
  return Finished(results, messages, status);
}

}  // namespace zt::batch
