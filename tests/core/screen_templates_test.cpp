#include "core/screen_templates.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/screen_templates.h"

namespace zt {
namespace {

std::string Repeat(int count, unsigned char ch) {
  return std::string(static_cast<std::size_t>(count), static_cast<char>(ch));
}

Screen Parsed(int code, int colour_display = 1) {
  for (const auto& entry : data::ScreenTemplateTexts()) {
    if (entry.code == code) return LoadScreen(entry.code, entry.items, colour_display);
  }
  ADD_FAILURE() << "no template " << code;
  return {};
}

TEST(ScreenTemplates, LoadInTheOrderStartUpNeeds) {
  std::vector<int> codes;
  for (const auto& entry : data::ScreenTemplateTexts()) codes.push_back(entry.code);
  EXPECT_EQ(codes, (std::vector<int>{62, 63, 64, 65, 61, 66}));
}

TEST(ScreenTemplates, SlotTablesAreThoseOfTheForms) {
  const std::vector<std::pair<int, std::vector<FieldSlot>>> expected = {
      {62, {{9, 8, 1, 18, 10}, {19, 8, 17, 28, 13}, {29, 3, 27, 34, 11}, {35, 7, 33, 44, 12}}},
      {63, {{10, 8, 1, 19, 20}, {20, 3, 18, 25, 21}, {26, 7, 24, 35, 22}}},
      {64, {{13, 10, 1, 12, 30}, {25, 10, 11, 24, 31}, {48, 10, 23, 36, 32}, {60, 10, 35, 47, 33}}},
      {65, {{11, 3, 8, 16, 40}, {17, 7, 15, 26, 41}, {27, 7, 25, 36, 42}}},
      {61, {{21, 10, 19, 33, 50}, {53, 10, 32, 52, 51}}},
      {66, {{3, 32, 1, 37, 60}}},
  };
  for (const auto& [code, slots] : expected) {
    const Screen screen = Parsed(code);
    EXPECT_EQ(screen.slots, slots) << code;
    EXPECT_EQ(screen.form.field_count, static_cast<int>(slots.size())) << code;
  }
}

TEST(ScreenTemplates, HeaderValuesAndState) {
  struct Row {
    int code, window_height, window_width, heading_lines, frozen_columns, row_count;
  };
  for (const Row& row : {Row{62, 165, 43, 4, 1, 161}, Row{63, 83, 34, 4, 1, 79}, Row{64, 15, 70, 4, 1, 11},
                         Row{65, 11, 35, 4, 1, 7}, Row{61, 18, 64, 3, 19, 15}, Row{66, 3, 36, 2, 1, 1}}) {
    const ScreenTemplate form = Parsed(row.code).form;
    EXPECT_EQ(form.top_row, 0) << row.code;
    EXPECT_EQ(form.left_column, 1) << row.code;
    EXPECT_EQ(form.screen_row, 4) << row.code;
    EXPECT_EQ(form.screen_column, 2) << row.code;
    EXPECT_EQ(form.window_height, row.window_height) << row.code;
    EXPECT_EQ(form.window_width, row.window_width) << row.code;
    EXPECT_EQ(form.heading_lines, row.heading_lines) << row.code;
    EXPECT_EQ(form.frozen_columns, row.frozen_columns) << row.code;
    EXPECT_EQ(form.row_count, row.row_count) << row.code;
    EXPECT_EQ(form.cursor_line, row.heading_lines) << row.code;
    EXPECT_EQ(form.cursor_slot, 0) << row.code;
  }
}

// The rules the loader relies on, checked on the built-in data.
TEST(ScreenTemplates, BuiltInDataIsWellFormed) {
  for (const auto& entry : data::ScreenTemplateTexts()) {
    SCOPED_TRACE(entry.code);
    TemplateReader reader(entry.items);
    SlotLists lists;
    const ScreenTemplate form = LoadScreenTemplate(reader, 1, lists);
    const std::vector<std::string> labels = LoadRowLabels(form, reader, 1);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_GE(lists.stops.size(), lists.columns.size() + 1);
    EXPECT_TRUE(std::is_sorted(lists.stops.begin(), lists.stops.end()));
    EXPECT_EQ(form.window_height, form.heading_lines + form.row_count);
    EXPECT_EQ(static_cast<int>(form.row_pattern.size()), form.window_width);
    for (const std::string* text :
         {&form.title_line, &form.heading_line1, &form.heading_line2, &form.heading_line3, &form.bottom_line}) {
      EXPECT_EQ(static_cast<int>(text->size()), form.window_width) << *text;
    }
    for (int id : lists.field_ids) EXPECT_GT(id, 0);
    ASSERT_EQ(static_cast<int>(labels.size()), form.row_count);
    for (const std::string& label : labels) EXPECT_LE(static_cast<int>(label.size()), form.window_width);
    EXPECT_EQ(form.row_pattern.find('#'), std::string::npos);
  }
}

TEST(ScreenTemplates, TitleLinesCarryTheScreenNames) {
  const std::vector<std::pair<int, std::string>> titles = {{62, "[User ch]"},     {63, "[ITUsimp ch]"},
                                                           {64, "[Freq. range]"}, {65, "[Mode]"},
                                                           {61, "[Common]"},      {66, "[Info.]"}};
  for (const auto& [code, title] : titles) {
    const std::string line = Parsed(code).form.title_line;
    EXPECT_EQ(static_cast<unsigned char>(line[0]), 0xC9) << code;
    EXPECT_EQ(line.substr(1, title.size()), title) << code;
  }
}

TEST(ScreenTemplates, RowLabels) {
  const Screen user = Parsed(62);
  ASSERT_EQ(user.row_labels.size(), 161u);
  EXPECT_EQ(user.row_labels[0], "\xBA   0 \xBA");
  EXPECT_EQ(user.row_labels[160], "\xBA 160 \xBA");

  const Screen itu = Parsed(63);
  ASSERT_EQ(itu.row_labels.size(), 79u);
  EXPECT_EQ(itu.row_labels[0], "\xBA  4-1 \xBA");
  EXPECT_EQ(itu.row_labels[30], "\xBA 12-1 \xBA");
  EXPECT_EQ(itu.row_labels[78], "\xBA 25-9 \xBA");
  for (int row = 10; row <= 70; row += 10)
    EXPECT_EQ(itu.row_labels[static_cast<std::size_t>(row - 1)], itu.form.heading_line3) << row;

  const Screen range = Parsed(64);
  for (const std::string& label : range.row_labels) EXPECT_EQ(label.size(), 46u);
  EXPECT_EQ(range.row_labels[1].substr(0, 35),
            "\xC8" + Repeat(9, 0xCD) + "\xCA" + Repeat(11, 0xCD) + "\xCF" + Repeat(11, 0xCD) + "\xBC");
  EXPECT_EQ(range.row_labels[9].substr(34), "\xBA\xBA Tx 10th \xBA");

  const Screen common = Parsed(61);
  for (const std::string& label : common.row_labels) EXPECT_EQ(label.size(), 64u);
  EXPECT_EQ(common.row_labels[2].substr(32, 18), "\xBA FSK shift   [Hz]");
  EXPECT_EQ(common.row_labels[11].substr(32), "\xCC" + Repeat(17, 0xCD) + "\xD8" + Repeat(12, 0xCD) + "\xB9");
  EXPECT_EQ(common.row_labels[12].substr(0, 19), "\xBA Scan ref. [msec]\xB3");

  EXPECT_EQ(Parsed(65).row_labels[6].substr(0, 8), "\xBA  A1A \xBA");
}

TEST(ScreenTemplates, WithoutColoursFramesAreAscii) {
  const Screen user = Parsed(62, 0);
  EXPECT_EQ(user.form.title_line, "+[User ch]------+---------+-----+---------+");
  EXPECT_EQ(user.row_labels[0], "|   0 |");
  EXPECT_EQ(user.form.row_pattern, "|     |         |         |     |         |");
  EXPECT_EQ(Parsed(62, 1).form.title_line[0], '\xC9');
}

TEST(ScreenTemplates, FieldIdsAsNumbersOrLetters) {
  const std::vector<std::pair<std::string, int>> cases = {{"10", 10}, {"  13", 13}, {"A", 10},  {"z", 35},
                                                          {"  ", 0},  {"", 0},      {"B7", 11}, {"7x", 7}};
  for (const auto& [text, id] : cases) EXPECT_EQ(FieldIdFromText(text), id) << '"' << text << '"';
}

TEST(ScreenTemplates, SlotsFollowTheMaskNotTheIds) {
  const std::string items =
      "1\n1\n4\n2\n3\n12\n1\n1\n2\n1\n\"T\"\n\"H\"\n\"\"\n\"\"\n\"B\"\n"
      "\"|##|###|#|\"\n\" Z  B   \"\n\"*   *  * *\"\n1\n\"|\"\n";
  const Screen screen = LoadScreen(70, items, 1);
  EXPECT_EQ(screen.slots, (std::vector<FieldSlot>{{2, 2, 1, 6, 35}, {5, 3, 5, 9, 11}, {9, 1, 8, 11, 0}}));
  EXPECT_EQ(screen.form.row_pattern, "|  |   | |");
}

TEST(ScreenTemplates, DecodingWrittenTexts) {
  EXPECT_EQ(DecodeTemplateText("0xC9 \"[Mode]\" 0xCD×3 sp×2 #×2 0xBA"), "\xC9[Mode]\xCD\xCD\xCD  ##\xBA");
  EXPECT_EQ(DecodeTemplateText("\"a b\"  \"c\""), "a bc");
  EXPECT_EQ(DecodeTemplateText(""), "");
  for (const char* bad : {"0xZZ", "sp×", "\"open", "word"})
    EXPECT_THROW(DecodeTemplateText(bad), std::invalid_argument) << bad;
}

TEST(BoxToAscii, ReplacesTheTwentyFrameCharacters) {
  const std::string frames = "\xC9\xCB\xD1\xBB\xCC\xCE\xD8\xB9\xC8\xCA\xCF\xBC\xCD\xB3\xBA\xC7\xC4\xD7\xC5\xB6";
  EXPECT_EQ(BoxToAscii(frames), "++++++++++++-||+-+++");
  // Menu corners and ordinary text stay as they are.
  EXPECT_EQ(BoxToAscii("\xDA\xC0 a-Z \xDB"), "\xDA\xC0 a-Z \xDB");
}

}  // namespace
}  // namespace zt
