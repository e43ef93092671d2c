// zt5307-batch set and typing on the Common screen store the same bytes for the same number,
// and refuse the same numbers: both rounding the milliseconds of "Scan ref. [msec]" to tens,
// both keeping every setting within its limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/layer_contexts.h"
#include "app/program_clone.h"
#include "batch/batch_fixture.h"
#include "batch/commands.h"
#include "radio/field_directory.h"
#include "radio/field_table.h"
#include "radio/field_text.h"
#include "radio/image_check.h"
#include "screens/field_editing.h"
#include "support/program_fixture.h"
#include "support/test_keys.h"

namespace zt::testing {
namespace {

// The setting's bytes after the editor, started on the default image, typed `typed` and Enter.
Bytes EditorStores(const data::CommonSetting& setting, const std::string& typed) {
  ProgramFixture editor;
  Program& program = editor.program;
  program.image.LoadMemoryMap(program.map);
  EXPECT_EQ(LoadIntoProgram(program, ZT5307_SOURCE_DIR "/share/385VS#01.INI"), 0);
  CheckImage(RadioOf(program));
  program.menus.path = "61";
  const std::string shown =
      FieldText(RadioOf(program), 61, setting.field_id, setting.row, FindFieldSpec(setting.field_id)->width);
  for (std::size_t i = 1; i < typed.size(); ++i) editor.test.console.Type(std::string(1, typed[i]));
  editor.test.console.Type("\r");
  EditField(ScreensOf(program), setting.field_id, setting.row, shown, KeyFromString(std::string(1, typed[0])));
  return program.image.ReadBytes(setting.address, std::max(setting.length, 1));
}

struct SetAgreesWithEditing : BatchFixture {};

TEST_F(SetAgreesWithEditing, ForEveryNumberSetting) {
  const char* typed[] = {"0", "1", "4", "9", "10", "99", "100", "139", "145", "160", "161", "180", "181", "200", "205"};
  const std::string base = invocation.default_image_path;
  for (const data::CommonSetting& setting : data::CommonSettings()) {
    if (setting.option_list != 0) continue;
    const std::string label(setting.label);
    for (const char* value : typed) {
      SCOPED_TRACE(label + "=" + value);
      const Bytes editor = EditorStores(setting, value);
      const std::string file = tree.Path("SHIP.RMX");
      std::filesystem::copy_file(base, file, std::filesystem::copy_options::overwrite_existing);
      const Bytes before = MemoryOfCloneFile(file);
      const int status = batch::RunSet(invocation, {}, {{label + "=" + value}, {file}, false});
      Err();
      const Bytes after = MemoryOfCloneFile(file);
      const auto at = after.begin() + (setting.address - 0xE000);
      const Bytes stored(at, at + static_cast<long>(editor.size()));
      EXPECT_EQ(stored, editor);
      // Refused by one, refused by the other: nothing changed.
      const auto was = before.begin() + (setting.address - 0xE000);
      if (Bytes(was, was + static_cast<long>(editor.size())) == editor) {
        EXPECT_TRUE(status == 1 || after == before) << status;
      } else {
        EXPECT_EQ(status, 0);
      }
    }
  }
}

}  // namespace
}  // namespace zt::testing
