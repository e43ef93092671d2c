#include "radiosim_options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <functional>
#include <map>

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

// An address of the memory in four hexadecimal digits, E000 to EFBF.
bool ParseAddress(const std::string& text, int& address) {
  if (text.size() != 4 ||
      !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; })) {
    return false;
  }
  const int value = std::stoi(text, nullptr, 16);
  if (value < 0xE000 || value > 0xEFBF) return false;
  address = value;
  return true;
}

// An option whose value is a number from `low` to `high`.
struct NumberOption {
  int low;
  int high;
  int* value;
};

}  // namespace

std::string ParseOptions(const std::vector<std::string>& args, Options& options) {
  Options parsed;
  CLI::App app{"", "zt5307-radiosim"};
  // The help and the version are the simulator's own (HelpText, main).
  app.set_help_flag();
  app.allow_extras();
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);

  // Flags take no value: --silent=yes is a mistake, not a yes.
  const auto flag = [&](const std::string& names, bool& value) {
    return app.add_flag(names, value)->disable_flag_override();
  };
  flag("-h,--help", parsed.help);
  flag("--version", parsed.version);
  flag("-p,--paced", parsed.paced);
  flag("-q,--quiet", parsed.quiet);
  flag("-v,--verbose", parsed.verbose);
  flag("--no-end-frame", parsed.faults.no_end_frame);
  flag("--silent", parsed.faults.silent);

  // Values are read as text and checked below in the order they were given, so the first
  // mistake on the line is the one reported.
  std::map<const CLI::Option*, NumberOption> numbers;
  std::map<const CLI::Option*, std::pair<std::string*, std::string>> texts;
  const auto text = [&](const std::string& names, std::string& value, const std::string& what) {
    texts[app.add_option(names, value)] = {&value, what};
  };
  text("-d,--device", parsed.device, "a device path");
  text("-l,--log", parsed.log_file, "a file name");
  std::string altered;
  text("--alter-stored", altered, "an address");
  std::string ignored;
  const auto number = [&](const std::string& names, int low, int high, int& value) {
    numbers[app.add_option(names, ignored)] = {low, high, &value};
  };
  number("-s,--speed", 50, 230400, parsed.speed);
  number("--bad-checksum", 1, kBlocks, parsed.faults.bad_checksum_block);
  number("--end-after", 1, kBlocks - 1, parsed.faults.end_after_block);
  number("--bad-address", 1, kBlocks, parsed.faults.bad_address_block);
  number("--bad-echo", 0, kBlocks + 1, parsed.faults.bad_echo_frame);
  number("--noise", 0, kBlocks + 1, parsed.faults.noise_before_frame);
  number("--silent-after", 1, kBlocks, parsed.faults.silent_after_block);

  std::vector<std::string> files;
  app.add_option("clonefile", files);

  try {
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    // A value missing or given to a flag: said as for every other mistake, by the option's name.
    const std::string what = error.what();
    std::string name = what.substr(0, what.find_first_of(": "));
    if (name.rfind('-', 0) != 0) name = "--" + name;
    const CLI::Option* option = app.get_option_no_throw(name);
    if (option == nullptr) return what;
    name = option->get_name();
    if (auto it = texts.find(option); it != texts.end()) return "option " + name + " needs " + it->second.second;
    if (numbers.count(option) != 0) return "option " + name + " needs a number";
    if (option->get_expected_min() == 0) return "option " + name + " takes no value";
    return what;
  }
  for (const std::string& extra : app.remaining()) {
    if (extra != "--") return "unknown option " + extra;
  }

  for (const CLI::Option* given : app.parse_order()) {
    const std::string name = given->get_name();
    if (auto it = texts.find(given); it != texts.end()) {
      if (it->second.first->empty()) return "option " + name + " needs " + it->second.second;
    } else if (auto found = numbers.find(given); found != numbers.end()) {
      const NumberOption& option = found->second;
      for (const std::string& value : given->results()) {
        if (!ParseNumber(value, option.low, option.high, *option.value)) {
          return "option " + name + ": '" + value + "' is not a number from " + std::to_string(option.low) + " to " +
                 std::to_string(option.high);
        }
      }
      if (option.value == &parsed.speed && !SupportedSpeed(parsed.speed)) {
        return "speed " + std::to_string(parsed.speed) + " is not supported";
      }
    }
  }
  if (!altered.empty() && !ParseAddress(altered, parsed.faults.alter_stored_address)) {
    return "option --alter-stored: '" + altered + "' is not an address from E000 to EFBF";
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
      --alter-stored ADDR
                         store the byte at ADDR (E000-EFBF) of every complete write with
                         its lowest bit changed, as a faulty memory cell would

The simulator runs until it is interrupted (Ctrl-C, SIGTERM, SIGHUP).
Exit status: 0 when stopped, 1 when the line or the clone file failed, 2 for a wrong
command line.
)";
}

}  // namespace zt::radiosim
