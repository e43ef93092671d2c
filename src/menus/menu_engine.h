// The menu engine: keys become key tokens, key tokens are rewritten by the menu's bindings,
// and the resulting tokens are worked off one per step. It changes only current items and
// the menu path; the dispatcher acts on the path and redraws.
#pragma once

#include <string>

#include "platform/console.h"

namespace zt {

class SerialPorts;
struct Menu;
struct MenuState;
struct Ui;

// Reads a key and returns its key token ("^U", "^D", "^R", "^L", "^Q", "^E", "^H" or the key
// itself in upper case); "" for a named key or an event without a token.
std::string MenuKey(const Ui& ui);
// The key token of a key (the translation MenuKey applies).
std::string MenuKeyToken(const Key& key);

// Works off exactly one token of the menus' action queue (waiting for a key when it is empty);
// true when the queue is empty afterwards.
bool RunMenu(const Ui& ui, MenuState& menus, const SerialPorts& ports, Menu& menu);
// Replaces the first token of the queue by its replacement: the binding of a key token, or
// nothing for an action token (which is performed).
void ProcessToken(const Ui& ui, MenuState& menus, const SerialPorts& ports, std::string& queue, Menu& menu);
// The binding of a key token (with its ":") in that menu: the rest of the first binding row
// that starts with the token, each token ending with ":"; a "p" stands for the current item's
// number as two digits. "" when the menu has no binding.
std::string LookupBinding(const std::string& token, const Menu& menu);
// Performs an action token: n LL WW, b LL WW, m NN, c CC, j CC, r, h NN.
void DoAction(const Ui& ui, MenuState& menus, const SerialPorts& ports, const std::string& token, Menu& menu);
// Cuts the text up to and including the first separator off `text` and returns it; "" (and
// `text` unchanged) when there is no separator.
std::string SplitToken(std::string& text, char separator);
// Shows the help of a topic in a window until a key; `item` is the highlighted item of the
// menu, for the topics of whole menus (10 and above).
void ShowHelp(const Ui& ui, const SerialPorts& ports, int topic, int item);

}  // namespace zt
