#include "menus/menu_help.h"

#include <algorithm>

#include "core/text.h"
#include "data/help_texts.h"
#include "platform/serial_devices.h"
#include "platform/serial_port.h"

namespace zt {
namespace {

constexpr int kPortMenuTopic = 33;

}  // namespace

std::vector<std::string> MenuHelpParagraphs(const SerialPorts& ports, int topic, int item) {
  std::vector<std::string> paragraphs;
  const auto helps = data::MenuHelps();
  auto found = std::find_if(helps.begin(), helps.end(),
                            [&](const data::MenuHelp& h) { return h.topic == topic && h.item == item; });
  if (found == helps.end()) {
    found = std::find_if(helps.begin(), helps.end(),
                         [&](const data::MenuHelp& h) { return h.topic == topic && h.item == 0; });
  }
  if (found != helps.end()) paragraphs.emplace_back(found->text);
  if (topic == kPortMenuTopic) {
    for (int port = 1; port <= 2; ++port) {
      const std::string device = ports.DeviceName(port);
      std::string text = FillIn(data::kPortDevice, {std::to_string(port), ShownSafely(device)});
      if (const std::string advice = AccessAdviceFor(device); !advice.empty()) {
        text += " " + FillIn(data::kPortRefused, {advice});
      }
      paragraphs.push_back(std::move(text));
    }
    paragraphs.emplace_back(data::kPortHelp);
  }
  paragraphs.emplace_back(data::kMenuKeys);
  return paragraphs;
}

}  // namespace zt
