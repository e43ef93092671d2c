#include "menus/menu_engine.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "core/text.h"
#include "menus/menu_help.h"
#include "menus/menu_state.h"
#include "platform/console.h"
#include "platform/key_bindings.h"
#include "widgets/get_key.h"
#include "widgets/help_window.h"
#include "widgets/ui.h"

namespace zt {

namespace {
bool IsActionToken(const std::string& token) { return !token.empty() && token[0] >= 'a' && token[0] <= 'z'; }

// The two-character argument starting at `position`, as a decimal number; missing or
// non-digit characters end the number (an argument of no digits is 0).
int Argument(const std::string& token, std::size_t position) {
  int value = 0;
  for (std::size_t i = position; i < position + 2 && i < token.size() && IsDigit(token[i]); ++i) {
    value = value * 10 + (token[i] - '0');
  }
  return value;
}

// The command code argument of an action token, or -1 when its two characters are not digits.
int CodeArgument(const std::string& token) {
  if (token.size() < 3 || !IsDigit(token[1]) || !IsDigit(token[2])) return -1;
  return Argument(token, 1);
}
}  // namespace

std::string MenuKeyToken(const Key& key) {
  using namespace keys;
  // Each key and the token it gives; F1 asks for help on the menu or its highlighted item.
  static const KeyBindings<std::string_view> kKeyTokens{
      {kUp, "^U"},       {Ctrl('E'), "^U"}, {Ctrl('P'), "^U"}, {kDown, "^D"},     {Ctrl('X'), "^D"},
      {Ctrl('N'), "^D"}, {kRight, "^R"},    {Ctrl('D'), "^R"}, {Ctrl('F'), "^R"}, {kLeft, "^L"},
      {Ctrl('S'), "^L"}, {Ctrl('B'), "^L"}, {kEsc, "^Q"},      {kEnter, "^E"},    {F(1), "^H"},
  };
  if (const auto token = kKeyTokens.Find(key)) return std::string(*token);
  // Any other character is a hot key; named keys and events mean nothing here.
  if (!key.IsCharacter() || key.ch == '\0') return "";
  return Upper(std::string(1, key.ch));
}

// A paste into a menu is dropped whole: pasted text is no choice of items.
std::string MenuKey(const Ui& ui) { return MenuKeyToken(GetTypedKey(ui)); }

bool RunMenu(const Ui& ui, MenuState& menus, const SerialPorts& ports, Menu& menu) {
  std::string& queue = menus.action_queue;
  if (queue.empty()) queue = MenuKey(ui);
  if (queue.empty() || queue.back() != ':') queue += ':';
  ProcessToken(ui, menus, ports, queue, menu);
  return queue.empty();
}

void ProcessToken(const Ui& ui, MenuState& menus, const SerialPorts& ports, std::string& queue, Menu& menu) {
  const std::string token = SplitToken(queue, ':');
  std::string replacement;
  if (token.empty()) {
    // A queue without a separator holds no complete token: drop it.
    queue.clear();
    return;
  }
  if (IsActionToken(token)) {
    DoAction(ui, menus, ports, token, menu);
  } else {
    replacement = LookupBinding(token, menu);
  }
  queue = replacement + queue;
}

std::string LookupBinding(const std::string& token, const Menu& menu) {
  const auto& rows = menu.header.bindings;
  const auto row = std::find_if(rows.begin(), rows.end(), [&](std::string_view r) { return r.starts_with(token); });
  if (row == rows.end()) return "";
  std::string result(row->substr(token.size()));
  const std::size_t p = result.find('p');
  if (p != std::string::npos) result.replace(p, 1, TwoDigits(menu.header.current_item));
  if (!result.empty() && result.back() != ':') result += ':';
  return result;
}

void DoAction(const Ui& ui, MenuState& menus, const SerialPorts& ports, const std::string& token, Menu& menu) {
  if (token.empty()) return;
  int& current = menu.header.current_item;
  MenuPath& path = menus.path;
  switch (token[0]) {
    case 'n':
      ++current;
      if (current > Argument(token, 1)) current = Argument(token, 3);
      break;
    case 'b':
      --current;
      if (current < Argument(token, 1)) current = Argument(token, 3);
      break;
    case 'm':
      current = Argument(token, 1);
      break;
    case 'c':
      if (const int code = CodeArgument(token); code >= 0) path.Push(code);
      break;
    case 'j':
      if (const int code = CodeArgument(token); code >= 0) path = MenuPath{code};
      break;
    case 'r':
      path.Pop();
      if (path.Empty()) path = menus.home_path;
      break;
    case 'h':
      ShowHelp(ui, ports, Argument(token, 1), current);
      break;
    default:
      break;
  }
}

std::string SplitToken(std::string& text, char separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string::npos) return "";
  std::string head = text.substr(0, at + 1);
  text.erase(0, at + 1);
  return head;
}

void ShowHelp(const Ui& ui, const SerialPorts& ports, int topic, int item) {
  // The TOP MENU's topics 00 to 04 are its own and its items'.
  constexpr int kFirstMenuTopic = 10;
  if (topic < kFirstMenuTopic) {
    ShowHelpWindow(ui, MenuHelpParagraphs(ports, 0, topic));
  } else {
    ShowHelpWindow(ui, MenuHelpParagraphs(ports, topic, item));
  }
}

}  // namespace zt
