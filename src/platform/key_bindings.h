// A context's key bindings: one table from key to action, so a new key is one row. A key the
// table does not hold is looked up again as the PC keyboard knew it (Key::AsPcKey), so a key
// with a modifier nobody binds acts as the plain key did.
#pragma once

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "platform/console.h"

namespace zt {

template <typename Action>
class KeyBindings {
 public:
  KeyBindings(std::initializer_list<std::pair<Key, Action>> rows) : rows_(rows) {}

  std::optional<Action> Find(const Key& key) const {
    if (auto action = Exact(key)) return action;
    const Key pc_key = key.AsPcKey();
    if (pc_key != key) return Exact(pc_key);
    return std::nullopt;
  }

 private:
  std::optional<Action> Exact(const Key& key) const {
    for (const auto& [bound, action] : rows_) {
      if (bound == key) return action;
    }
    return std::nullopt;
  }

  std::vector<std::pair<Key, Action>> rows_;
};

}  // namespace zt
