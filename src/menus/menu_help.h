// The help F1 shows in a menu.
#pragma once

#include <string>
#include <vector>

namespace zt {

class SerialPorts;

// The paragraphs of a menu's help: the text of the highlighted item (the menu's own with
// none), the devices of the ports for the Port menu, the menu keys.
std::vector<std::string> MenuHelpParagraphs(const SerialPorts& ports, int topic, int item);

}  // namespace zt
