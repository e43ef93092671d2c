#include "app/usage.h"

#include "zt5307/version.h"

namespace zt {

std::vector<std::string> UsageText() {
  return {
      kUsageLine,
      "",
      "Memory editor and cloning program for the TV-H385VS marine MF/HF transceiver.",
      "Switches start with / or -; letter case does not matter.",
      "",
      "  /EXPERT          expert mode: restricted fields may be changed",
      "  /GENE            general coverage: transmit anywhere from 1600 to 29999.999 kHz,",
      "                   the table of transmit ranges is not consulted",
      "  /#NN             use 385VS#NN.INI (01 to 99) as the default image",
      "  userfile         the clone file to load (.RMX is added when the name has no",
      "                   extension); without it the default image 385VS#01.INI is loaded",
      "  --help, -h, /?   this text",
      "  --version        the version",
      "",
      "Environment:",
      "  EXPERT           any non-empty value turns expert mode on",
      "  ZT5307_COM1      the serial device of COM1 (else the first USB serial adapter,",
      "                   else /dev/ttyS0)",
      "  ZT5307_COM2      the serial device of COM2 (else the second USB serial adapter,",
      "                   else /dev/ttyS1)",
      "  ZT5307_PRINTER   a file or device printed sheets are appended to (else lp)",
      "  COMSPEC, SHELL   the command interpreter Dos starts (else /bin/sh)",
      "  NO_COLOR         any non-empty value: no colours, ASCII frames",
      "  XDG_STATE_HOME   where backups of reads and recovered changes are kept",
      "                   (else ~/.local/state), in its folder zt5307",
      "",
      "The manual: man zt5307",
  };
}

std::string VersionLine() { return std::string("zt5307 ") + ZT5307_VERSION; }

}  // namespace zt
