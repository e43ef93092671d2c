#include "radio/channel_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/text.h"
#include "radio/image_check.h"
#include "radio/range_tables.h"
#include "radio_fixture.h"

namespace zt::testing {
namespace {

// Channels 1 to 12 with "Max user ch No." 10: each channel named by its comment, "-" for an
// empty one. Channels 11 and 12 lie above the maximum and hold channels all the same.
struct ChannelList : RadioTest {
  ChannelList() {
    MakeLegal();
    Put(0xEF75, Bytes{0x00, 0x10});
    Fill({"A", "B", "-", "C", "D", "-", "-", "-", "-", "-", "HIGH1", "HIGH2"});
    CheckImage(Memory());
  }

  // Channel n gets the comment and a receive frequency of its own (4000 kHz + n kHz) or is emptied.
  void Fill(const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      const int n = static_cast<int>(i) + 1;
      if (names[i] == "-") {
        PutUserChannel(n, -1, 0, "", -1);
      } else {
        PutUserChannel(n, 4'000'000 + 1000 * n, 0, names[i], 4'000'000 + 1000 * n);
      }
    }
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int n = 1; n <= 12; ++n) {
      const ChannelRecord record = ChannelRecord::Read(image, UserChannelAddress(n));
      names.push_back(IsEmptyFrequency(record.rx) ? "-" : TrimRight(record.comment));
    }
    return names;
  }
  std::int64_t RxOf(int n) const {
    return DecodeBcd(ChannelRecord::Read(image, UserChannelAddress(n)).rx, 0, 99'999'999).value;
  }
  ListRules Rules(bool expert = false) const { return RulesOf(image, expert); }
};

struct DoneCase {
  const char* name;
  std::function<ListOutcome(ChannelList&)> run;
  std::vector<std::string> after;
  std::string message;
  int cursor;
};

class ListOperation : public ChannelList, public ::testing::WithParamInterface<DoneCase> {};

TEST_P(ListOperation, ChangesTheChannelsUpToTheMaximumOnly) {
  const DoneCase& c = GetParam();
  const Bytes channel0 = At(UserChannelAddress(0), 16);
  const ListOutcome outcome = c.run(*this);
  EXPECT_EQ(outcome.refusal, "");
  EXPECT_EQ(Names(), c.after);
  EXPECT_EQ(outcome.message, c.message);
  EXPECT_EQ(outcome.cursor, c.cursor);
  EXPECT_EQ(At(UserChannelAddress(0), 16), channel0);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, ListOperation,
    ::testing::Values(
        DoneCase{"insert_moves_the_rest_down",
                 [](ChannelList& list) { return InsertChannel(list.image, list.Rules(), 2); },
                 {"A", "-", "B", "-", "C", "D", "-", "-", "-", "-", "HIGH1", "HIGH2"},
                 "Channel 2 inserted",
                 2},
        DoneCase{"delete_closes_the_gaps_and_empties_the_end",
                 [](ChannelList& list) { return DeleteChannels(list.image, list.Rules(), {1, 4}); },
                 {"B", "-", "D", "-", "-", "-", "-", "-", "-", "-", "HIGH1", "HIGH2"},
                 "2 channels deleted",
                 1},
        DoneCase{"move_up_a_block",
                 [](ChannelList& list) { return MoveChannelsUp(list.image, list.Rules(), {4, 5}); },
                 {"A", "B", "C", "D", "-", "-", "-", "-", "-", "-", "HIGH1", "HIGH2"},
                 "2 channels moved up",
                 3},
        DoneCase{"move_down_a_block",
                 [](ChannelList& list) { return MoveChannelsDown(list.image, list.Rules(), {1, 2}); },
                 {"-", "A", "B", "C", "D", "-", "-", "-", "-", "-", "HIGH1", "HIGH2"},
                 "2 channels moved down",
                 2},
        DoneCase{"move_down_apart",
                 [](ChannelList& list) { return MoveChannelsDown(list.image, list.Rules(), {1, 4}); },
                 {"B", "A", "-", "D", "C", "-", "-", "-", "-", "-", "HIGH1", "HIGH2"},
                 "2 channels moved down",
                 2},
        DoneCase{"sort_by_comment_without_marks_sorts_all_empty_last",
                 [](ChannelList& list) {
                   list.Fill({"D", "-", "B", "", "A", "-", "C", "-", "-", "E"});
                   return SortChannels(list.image, list.Rules(), {}, SortKey::kComment);
                 },
                 {"A", "B", "C", "D", "E", "", "-", "-", "-", "-", "HIGH1", "HIGH2"},
                 "Sorted 1 to 10",
                 -1},
        DoneCase{"sort_by_comment_of_marked_channels_keeps_the_others",
                 [](ChannelList& list) { return SortChannels(list.image, list.Rules(), {1, 3, 5}, SortKey::kComment); },
                 {"A", "B", "D", "C", "-", "-", "-", "-", "-", "-", "HIGH1", "HIGH2"},
                 "Sorted 1 to 5",
                 -1},
        DoneCase{"clear_empties",
                 [](ChannelList& list) { return ClearChannels(list.image, list.Rules(), {1, 2}); },
                 {"-", "-", "-", "C", "D", "-", "-", "-", "-", "-", "HIGH1", "HIGH2"},
                 "2 channels cleared",
                 -1},
        DoneCase{"paste_replaces_from_the_cursor_down",
                 [](ChannelList& list) {
                   ChannelClipboard clipboard;
                   CopyChannels(list.image, {1, 2}, clipboard);
                   return PasteChannels(list.image, list.Rules(), 8, clipboard);
                 },
                 {"A", "B", "-", "C", "D", "-", "-", "A", "B", "-", "HIGH1", "HIGH2"},
                 "2 channels pasted",
                 -1},
        DoneCase{"paste_leaves_out_empty_channels_past_the_maximum",
                 [](ChannelList& list) {
                   ChannelClipboard clipboard;
                   CopyChannels(list.image, {4, 5, 6, 7}, clipboard);
                   return PasteChannels(list.image, list.Rules(), 9, clipboard);
                 },
                 {"A", "B", "-", "C", "D", "-", "-", "-", "C", "D", "HIGH1", "HIGH2"},
                 "2 channels pasted",
                 -1},
        DoneCase{"insert_into_an_empty_last_channel",
                 [](ChannelList& list) { return InsertChannel(list.image, list.Rules(), 10); },
                 {"A", "B", "-", "C", "D", "-", "-", "-", "-", "-", "HIGH1", "HIGH2"},
                 "Channel 10 inserted",
                 10}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ChannelList, SortByFrequencyIsStableAndPutsEmptyChannelsLast) {
  PutUserChannel(1, 8'291'000, 0, "LATE", 8'291'000);
  PutUserChannel(2, -1, 0, "", -1);
  PutUserChannel(3, 4'125'000, 0, "FIRST", 4'125'000);
  PutUserChannel(4, 8'291'000, 0, "LATER", 8'291'000);
  PutUserChannel(5, 2'187'500, 0, "LOW", 2'187'500);
  const ListOutcome outcome = SortChannels(image, Rules(), {}, SortKey::kRxFrequency);
  EXPECT_EQ(outcome.message, "Sorted 1 to 10");
  EXPECT_EQ(Names(), (std::vector<std::string>{"LOW", "FIRST", "LATE", "LATER", "-", "-", "-", "-", "-", "-", "HIGH1",
                                               "HIGH2"}));
  EXPECT_EQ(RxOf(1), 2'187'500);
  EXPECT_EQ(RxOf(4), 8'291'000);
}

struct RefusedCase {
  const char* name;
  std::function<ListOutcome(ChannelList&)> run;
  std::string refusal;
  std::function<void(ChannelList&)> prepare = nullptr;  // before the memory is taken as it was
};

class RefusedOperation : public ChannelList, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedOperation, ChangesNothingAndSaysWhy) {
  const RefusedCase& c = GetParam();
  if (c.prepare) c.prepare(*this);
  const Bytes before = image.Raw();
  const ListOutcome outcome = c.run(*this);
  EXPECT_FALSE(outcome.Done());
  EXPECT_EQ(outcome.refusal, c.refusal);
  EXPECT_EQ(outcome.message, "");
  EXPECT_EQ(image.Raw(), before);
}

void LastInUse(ChannelList& list) { list.PutUserChannel(10, 4'125'000, 0, "LAST", 4'125'000); }
void LsbMayNotReceive(ChannelList& list) {
  list.Put(0xEF71, static_cast<std::uint8_t>(list.At(0xEF71) & ~(1u << 3)));
  RebuildModeTables(list.Memory());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusedOperation,
    ::testing::Values(RefusedCase{"insert_with_the_last_channel_in_use",
                                  [](ChannelList& list) { return InsertChannel(list.image, list.Rules(), 3); },
                                  "Channel 10 is in use: nothing can move down", LastInUse},
                      RefusedCase{"insert_at_channel_0",
                                  [](ChannelList& list) { return InsertChannel(list.image, list.Rules(true), 0); },
                                  "Channel 0 never moves"},
                      RefusedCase{"insert_above_the_maximum",
                                  [](ChannelList& list) { return InsertChannel(list.image, list.Rules(), 11); },
                                  "Channel 11 lies above Max user ch No. 10"},
                      RefusedCase{"delete_with_channel_0",
                                  [](ChannelList& list) {
                                    return DeleteChannels(list.image, list.Rules(true), {0, 1});
                                  },
                                  "Channel 0 never moves"},
                      RefusedCase{"delete_above_the_maximum",
                                  [](ChannelList& list) {
                                    return DeleteChannels(list.image, list.Rules(), {5, 11});
                                  },
                                  "Channel 11 lies above Max user ch No. 10"},
                      RefusedCase{"move_up_onto_channel_0",
                                  [](ChannelList& list) {
                                    return MoveChannelsUp(list.image, list.Rules(true), {1, 2});
                                  },
                                  "Channel 0 never moves"},
                      RefusedCase{"move_down_the_last_channel_in_use",
                                  [](ChannelList& list) {
                                    return MoveChannelsDown(list.image, list.Rules(), {9, 10});
                                  },
                                  "Channel 10 is in use: nothing can move down", LastInUse},
                      RefusedCase{"move_down_the_last_channel_empty",
                                  [](ChannelList& list) { return MoveChannelsDown(list.image, list.Rules(), {10}); },
                                  "Channel 10 is the last: nothing can move down"},
                      RefusedCase{"sort_with_channel_0",
                                  [](ChannelList& list) {
                                    return SortChannels(list.image, list.Rules(true), {0, 1, 2}, SortKey::kComment);
                                  },
                                  "Channel 0 never moves"},
                      RefusedCase{"paste_past_the_maximum",
                                  [](ChannelList& list) {
                                    ChannelClipboard clipboard;
                                    CopyChannels(list.image, {1, 2, 3, 4}, clipboard);
                                    return PasteChannels(list.image, list.Rules(), 8, clipboard);
                                  },
                                  "Channel 11 would lie past Max user ch No. 10"},
                      RefusedCase{"paste_onto_channel_0",
                                  [](ChannelList& list) {
                                    ChannelClipboard clipboard;
                                    CopyChannels(list.image, {1}, clipboard);
                                    return PasteChannels(list.image, list.Rules(), 0, clipboard);
                                  },
                                  "Channel 0 is changed only with /EXPERT"},
                      RefusedCase{"paste_of_nothing",
                                  [](ChannelList& list) { return PasteChannels(list.image, list.Rules(), 1, {}); },
                                  "Nothing is copied"},
                      RefusedCase{"clear_channel_0",
                                  [](ChannelList& list) {
                                    return ClearChannels(list.image, list.Rules(), {0, 1});
                                  },
                                  "Channel 0 is changed only with /EXPERT"},
                      RefusedCase{"set_a_mode_that_may_not_receive",
                                  [](ChannelList& list) {
                                    return SetChannelMode(list.Memory(), list.Rules(), {1, 2}, 3);
                                  },
                                  "LSB may not receive", LsbMayNotReceive},
                      RefusedCase{
                          "rows_for_channel_0",
                          [](ChannelList& list) {
                            return WriteChannelRows(list.image, list.Rules(), {{0, "X", 2'182'000, 2'182'000, 0}});
                          },
                          "Channel 0 is changed only with /EXPERT"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ChannelList, SetModeGivesTheModeToChannelsInUseOnly) {
  const Bytes before = image.Raw();
  const ListOutcome outcome = SetChannelMode(Memory(), Rules(), {1, 2, 3}, 3);
  EXPECT_EQ(outcome.message, "LSB given to 2 channels");
  EXPECT_EQ(At(UserChannelAddress(1) + 4), 3);
  EXPECT_EQ(At(UserChannelAddress(2) + 4), 3);
  // The empty channel keeps its bytes: an empty channel has mode 00.
  EXPECT_EQ(At(UserChannelAddress(3), 16), Bytes(before.begin() + (UserChannelAddress(3) - 0xE000),
                                                 before.begin() + (UserChannelAddress(3) - 0xE000) + 16));
}

TEST_F(ChannelList, ChannelZeroChangesInExpertModeAndTheCheckKeepsItInUse) {
  SetChannelMode(Memory(), Rules(true), {0}, 3);
  EXPECT_EQ(At(UserChannelAddress(0) + 4), 3);
  EXPECT_TRUE(ClearChannels(image, Rules(true), {0}).Done());
  CheckImage(Memory());
  EXPECT_EQ(RxOf(0), 2'182'000);
}

// A row that gives channel 0 what it has is no change to it; one byte more and it is refused.
TEST_F(ChannelList, RowsThatLeaveChannelZeroAsItIsArePastedWithoutExpertMode) {
  const ChannelRecord zero = ChannelRecord::Read(image, UserChannelAddress(0));
  const std::string name = TrimRight(zero.comment);
  const ChannelEntry same{0, name, 2'182'000, 2'182'000, zero.mode};
  const Bytes before = image.Raw();
  ASSERT_EQ(RxOf(0), 2'182'000);
  ListOutcome outcome = WriteChannelRows(image, Rules(), {same, {3, "SHIP", 4'125'000, 4'125'000, 0}});
  EXPECT_EQ(outcome.message, "2 channels pasted");
  EXPECT_EQ(Names()[2], "SHIP");
  EXPECT_EQ(At(UserChannelAddress(0), 16), Bytes(before.begin() + (UserChannelAddress(0) - 0xE000),
                                                 before.begin() + (UserChannelAddress(0) - 0xE000) + 16));
  ChannelEntry renamed = same;
  renamed.name = name == "RENAMED" ? "OTHER" : "RENAMED";
  outcome = WriteChannelRows(image, Rules(), {renamed, {4, "COAST", 8'291'000, 8'291'000, 0}});
  EXPECT_EQ(outcome.refusal, "Channel 0 is changed only with /EXPERT");
  EXPECT_NE(Names()[3], "COAST");
}

TEST_F(ChannelList, RowsGoToTheirLocations) {
  const ListOutcome outcome = WriteChannelRows(
      image, Rules(), {{7, "COAST", 8'291'000, std::nullopt, 3}, {3, "SHIP", 4'125'000, 4'125'000, 0}});
  EXPECT_EQ(outcome.message, "2 channels pasted");
  EXPECT_EQ(outcome.cursor, 7);
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"A", "B", "SHIP", "C", "D", "-", "COAST", "-", "-", "-", "HIGH1", "HIGH2"}));
  EXPECT_TRUE(IsEmptyFrequency(ChannelRecord::Read(image, UserChannelAddress(7)).tx));
  EXPECT_EQ(At(UserChannelAddress(7) + 4), 3);
}

}  // namespace
}  // namespace zt::testing
