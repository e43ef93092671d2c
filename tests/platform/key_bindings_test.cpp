#include "platform/key_bindings.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/test_keys.h"

namespace zt {
namespace {

enum class Act { kUp, kExtendUp, kWordLeft, kLeft };

// A binding of the key with its modifiers wins; without one, the key falls back to what the PC
// keyboard made of it, and a Ctrl key the PC had stays unbound where only the plain key is bound.
TEST(KeyBindings, FindsTheKeyWithItsModifiersThenThePcKey) {
  using namespace keys;
  const KeyBindings<Act> with_shift_up{{kUp, Act::kUp}, {Key::Named(KeyCode::kUp, kShift), Act::kExtendUp}};
  const KeyBindings<Act> plain{{kUp, Act::kUp}, {kLeft, Act::kLeft}};
  const KeyBindings<Act> with_ctrl_left{{kLeft, Act::kLeft}, {kCtrlLeft, Act::kWordLeft}};
  const struct {
    const KeyBindings<Act>* table;
    Key key;
    std::optional<Act> want;
  } cases[] = {
      {&with_shift_up, kUp, Act::kUp},
      {&with_shift_up, Key::Named(KeyCode::kUp, kShift), Act::kExtendUp},
      {&with_shift_up, Key::Named(KeyCode::kUp, kCtrl), Act::kUp},
      {&plain, Key::Named(KeyCode::kUp, kShift), Act::kUp},
      {&plain, kCtrlLeft, std::nullopt},
      {&plain, Key::Named(KeyCode::kLeft, kAlt), Act::kLeft},
      {&with_ctrl_left, Key::Named(KeyCode::kLeft, kCtrl | kShift), Act::kWordLeft},
      {&plain, kDown, std::nullopt},
      {&plain, kResize, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(KeyName(c.key));
    EXPECT_EQ(c.table->Find(c.key), c.want);
  }
}

}  // namespace
}  // namespace zt
