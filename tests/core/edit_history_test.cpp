#include "core/edit_history.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace zt {
namespace {

struct EditHistoryTest : ::testing::Test {
  EditHistoryTest() { image.LoadMemoryMap(map); }

  // Sets the bytes from `offset` on to `value` as one step, with file names when given.
  void Change(int offset, int count, std::uint8_t value, std::optional<FileNames> names = std::nullopt) {
    const Bytes before = image.Raw();
    for (int i = 0; i < count; ++i) image.WriteByte(image.Base() + offset + i, value);
    RecordStep(history, before, image, {}, std::move(names));
  }

  MemoryMap map;
  MemoryImage image;
  EditHistory history;
};

// A Load from S2 to OSPREY, then an edit: undo walks back to S2's name, redo forward again;
// the edit itself carries no name.
TEST_F(EditHistoryTest, UndoAndRedoGiveBackTheFileNameOfALoad) {
  Change(0, 100, 0x11, FileNames{"S2.RMX", "OSPREY.RMX"});
  Change(5, 1, 0x22);

  const HistoryStep* edit = Undo(history, image);
  ASSERT_NE(edit, nullptr);
  EXPECT_FALSE(edit->names.has_value());
  const HistoryStep* load = Undo(history, image);
  ASSERT_NE(load, nullptr);
  ASSERT_TRUE(load->names.has_value());
  EXPECT_EQ(load->names->before, "S2.RMX");
  EXPECT_EQ(image.ReadByte(image.Base()), 0x00);
  EXPECT_EQ(Undo(history, image), nullptr);

  const HistoryStep* again = Redo(history, image);
  ASSERT_NE(again, nullptr);
  ASSERT_TRUE(again->names.has_value());
  EXPECT_EQ(again->names->after, "OSPREY.RMX");
  EXPECT_EQ(image.ReadByte(image.Base() + 99), 0x11);
}

// Loading a file that holds the same memory still changes the name, and that is a step.
TEST_F(EditHistoryTest, ALoadOfTheSameMemoryUnderAnotherNameIsAStep) {
  const struct {
    const char* before;
    const char* after;
    bool recorded;
  } cases[] = {{"S2.RMX", "COPY.RMX", true}, {"S2.RMX", "S2.RMX", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    EditHistory fresh;
    RecordStep(fresh, image.Raw(), image, {}, FileNames{c.before, c.after});
    EXPECT_EQ(Undo(fresh, image) != nullptr, c.recorded);
  }
}

// Whole-image Loads until far past the bound: the history stays within it, the newest steps
// stay, and undo ends at the oldest step kept, not at the first memory.
TEST_F(EditHistoryTest, TheOldestStepsGoBeyondThirtyTwoMebibytes) {
  const int size = static_cast<int>(image.Size());
  const int loads =
      static_cast<int>(EditHistory::kMaxBytes / (static_cast<std::size_t>(size) * sizeof(ByteChange))) + 50;
  for (int n = 0; n < loads; ++n) Change(0, size, static_cast<std::uint8_t>(n % 2 == 0 ? 0xA0 + n % 16 : n % 16));
  EXPECT_LE(history.bytes, EditHistory::kMaxBytes);
  EXPECT_GT(history.bytes + StepBytes(history.steps.front()), EditHistory::kMaxBytes)
      << "more steps went than the bound asks";
  std::size_t counted = 0;
  for (const HistoryStep& step : history.steps) counted += StepBytes(step);
  EXPECT_EQ(history.bytes, counted);

  const std::uint8_t newest = image.ReadByte(image.Base());
  while (Undo(history, image) != nullptr) {
  }
  EXPECT_NE(image.ReadByte(image.Base()), 0x00) << "the first steps were dropped";
  while (Redo(history, image) != nullptr) {
  }
  EXPECT_EQ(image.ReadByte(image.Base()), newest);
}

// At the bound exactly every step stays; one byte beyond it the oldest goes, and only it.
TEST_F(EditHistoryTest, TheBoundKeepsWhatFitsExactly) {
  const std::string long_name(1000, 'A');
  Change(0, 1, 0x01, FileNames{"", long_name});
  const std::size_t small = StepBytes(HistoryStep{{ByteChange{}}, {}, std::nullopt});
  // A second step whose name fills the history up to the bound.
  const std::size_t fill = EditHistory::kMaxBytes - history.bytes - small;
  Change(0, 1, 0x02, FileNames{"", std::string(fill, 'B')});
  ASSERT_EQ(history.bytes, EditHistory::kMaxBytes);
  EXPECT_EQ(history.steps.size(), 2u) << "a history at its bound keeps every step";

  Change(0, 1, 0x03);  // beyond the bound by this step
  ASSERT_EQ(history.steps.size(), 2u);
  EXPECT_EQ(history.bytes, StepBytes(history.steps[0]) + StepBytes(history.steps[1]));
  ASSERT_NE(Undo(history, image), nullptr);
  const HistoryStep* oldest = Undo(history, image);
  ASSERT_NE(oldest, nullptr);
  ASSERT_TRUE(oldest->names.has_value());
  EXPECT_EQ(oldest->names->after.size(), fill) << "the second step is now the oldest";
  EXPECT_EQ(image.ReadByte(image.Base()), 0x01);
  EXPECT_EQ(Undo(history, image), nullptr);
}

// A new step after undo drops what could be redone, and its bytes with it.
TEST_F(EditHistoryTest, ANewStepAfterUndoDropsTheRedoAndItsBytes) {
  Change(0, 10, 0x01);
  Change(0, 2000, 0x02);
  Undo(history, image);
  Change(0, 1, 0x03);
  EXPECT_EQ(history.steps.size(), 2u);
  EXPECT_EQ(history.bytes, StepBytes(history.steps[0]) + StepBytes(history.steps[1]));
  EXPECT_EQ(Redo(history, image), nullptr);
}

}  // namespace
}  // namespace zt
