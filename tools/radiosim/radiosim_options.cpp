#include "radiosim_options.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "platform/raw_line.h"

namespace zt::radiosim {

namespace {

constexpr int kBlocks = 126;

bool ParseNumber(const std::string& text, int low, int high, int& value) {
  if (text.empty() || text.size() > 7 ||
      !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
    return false;
  }
  value = std::stoi(text);
  return value >= low && value <= high;
}

}  // namespace

std::string ParseOptions(const std::vector<std::string>& args, Options& options) {
  Options parsed;
  std::vector<std::string> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string arg = args[i];
    std::string value;
    bool has_value = false;
    // --name=value as well as --name value
    if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
      value = arg.substr(arg.find('=') + 1);
      arg = arg.substr(0, arg.find('='));
      has_value = true;
    }
    auto take_value = [&](std::string& out) {
      if (has_value) {
        out = value;
        return true;
      }
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    auto take_number = [&](int low, int high, int& out) -> std::string {
      std::string text;
      if (!take_value(text)) return "option " + arg + " needs a number";
      if (!ParseNumber(text, low, high, out)) {
        return "option " + arg + ": '" + text + "' is not a number from " + std::to_string(low) + " to " +
               std::to_string(high);
      }
      return "";
    };
    std::string error;
    static const char* const kFlags[] = {"--help",    "--version",      "--paced", "--quiet",
                                         "--verbose", "--no-end-frame", "--silent"};
    if (has_value && std::find(std::begin(kFlags), std::end(kFlags), arg) != std::end(kFlags)) {
      error = "option " + arg + " takes no value";
    } else if (arg == "-h" || arg == "--help") {
      parsed.help = true;
    } else if (arg == "--version") {
      parsed.version = true;
    } else if (arg == "-d" || arg == "--device") {
      if (!take_value(parsed.device) || parsed.device.empty()) error = "option " + arg + " needs a device path";
    } else if (arg == "-s" || arg == "--speed") {
      error = take_number(50, 230400, parsed.speed);
      if (error.empty() && !SupportedSpeed(parsed.speed))
        error = "speed " + std::to_string(parsed.speed) + " is not supported";
    } else if (arg == "-p" || arg == "--paced") {
      parsed.paced = true;
    } else if (arg == "-q" || arg == "--quiet") {
      parsed.quiet = true;
    } else if (arg == "-v" || arg == "--verbose") {
      parsed.verbose = true;
    } else if (arg == "-l" || arg == "--log") {
      if (!take_value(parsed.log_file) || parsed.log_file.empty()) error = "option " + arg + " needs a file name";
    } else if (arg == "--no-end-frame") {
      parsed.faults.no_end_frame = true;
    } else if (arg == "--bad-checksum") {
      error = take_number(1, kBlocks, parsed.faults.bad_checksum_block);
    } else if (arg == "--end-after") {
      error = take_number(1, kBlocks - 1, parsed.faults.end_after_block);
    } else if (arg == "--bad-address") {
      error = take_number(1, kBlocks, parsed.faults.bad_address_block);
    } else if (arg == "--bad-echo") {
      error = take_number(0, kBlocks + 1, parsed.faults.bad_echo_frame);
    } else if (arg == "--noise") {
      error = take_number(0, kBlocks + 1, parsed.faults.noise_before_frame);
    } else if (arg == "--silent") {
      parsed.faults.silent = true;
    } else if (arg == "--silent-after") {
      error = take_number(1, kBlocks, parsed.faults.silent_after_block);
    } else if (arg == "--") {
      files.insert(files.end(), args.begin() + static_cast<long>(i) + 1, args.end());
      break;
    } else if (!arg.empty() && arg[0] == '-') {
      error = "unknown option " + arg;
    } else {
      files.push_back(arg);
    }
    if (!error.empty()) return error;
  }
  if (files.size() > 1) return "only one clone file may be given";
  if (!files.empty()) parsed.memory_file = files.front();
  options = parsed;
  return "";
}

std::string HelpText() {
  return R"(usage: zt5307-radiosim [OPTION]... [CLONEFILE]
A simulated TV-H385VS radio on a serial line, for cloning with zt5307 without a radio.

It opens a new pseudo-terminal (or the serial device given with --device), prints the
device to use as its first line of output, and then behaves like the radio on its shared
clone line: every byte the computer sends is echoed, a read request is answered with the
radio's 126 data frames and an end frame, and the blocks of a write are stored.

The radio's memory is kept in CLONEFILE, a clone file such as zt5307 saves; it is read at
start and written again after every complete write. When CLONEFILE does not exist yet (or
none is given) the memory starts as the default image 385VS#01.INI, found beside the
simulator or in ../share/zt5307, and a line on standard error says so; CLONEFILE is created
at the first write.

The transfers are logged only with --log FILE or --verbose, so the simulator can run in a
terminal of its own and zt5307 in another. Point zt5307 at the device printed:

  terminal 1:   zt5307-radiosim --paced radio.RMX       (prints e.g. /dev/pts/5)
  terminal 2:   ZT5307_COM1=/dev/pts/5 zt5307

Options:
  -d, --device PATH      serve this serial device instead of a new pseudo-terminal
  -s, --speed BPS        speed of the device and of --paced (default 4800)
  -p, --paced            send no faster than the line speed allows (10 bits a byte)
  -l, --log FILE         append the log of the transfers to FILE
  -v, --verbose          log the transfers on standard error
  -q, --quiet            log nothing, even with --log or --verbose
  -h, --help             show this help and exit
      --version          show the version and exit

Faults, to see how the computer copes:
      --no-end-frame     answer a read without the end frame
      --end-after N      end a read with the end frame right after block N (1-125)
      --bad-checksum N   the data frame of block N (1-126) carries a wrong checksum
      --bad-address N    the data frame of block N carries the address of block N+1
      --bad-echo N       echo one byte of frame N changed: 0 the request, 1-126 the data
                         frame of that block, 127 the end frame
      --noise N          put noise on the line just before frame N: in a read the radio's
                         data frame of block N (127 its end frame), in a write the echo of
                         frame N numbered as for --bad-echo; 0 the echo of the request
      --silent           never answer, not even with an echo (radio off, cable missing)
      --silent-after N   fall silent after block N of a read or a write

The simulator runs until it is interrupted (Ctrl-C, SIGTERM, SIGHUP).
Exit status: 0 when stopped, 1 when the line or the clone file failed, 2 for a wrong
command line.
)";
}

}  // namespace zt::radiosim
