#include "memory_table.h"

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "core/memory_image.h"
#include "core/settings.h"
#include "core/text.h"
#include "data/radio_layout.h"
#include "radio/field_directory.h"

namespace zt {

namespace {

constexpr std::array<int, 8> kItuBandsMhz{4, 6, 8, 12, 16, 18, 22, 25};

struct Statement {
  int line = 0;
  std::vector<std::string> words;
};

[[noreturn]] void Fail(int line, const std::string& message) {
  throw TableError("line " + std::to_string(line) + ": " + message);
}

// Words separated by blanks; a double-quoted word keeps its blanks; "#" outside a word starts
// a comment that runs to the end of the line.
std::vector<std::string> SplitLine(const std::string& text, int line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      const std::size_t end = text.find('"', i + 1);
      if (end == std::string::npos) Fail(line, "a text has no closing quote");
      words.push_back(text.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      std::size_t end = i;
      while (end < text.size() && text[end] != ' ' && text[end] != '\t' && text[end] != '\r') ++end;
      words.push_back(text.substr(i, end - i));
      i = end;
    }
  }
  return words;
}

std::vector<Statement> ReadStatements(const std::string& table) {
  std::vector<Statement> statements;
  std::istringstream in(table);
  std::string text;
  int line = 0;
  while (std::getline(in, text)) {
    ++line;
    Statement statement{line, SplitLine(text, line)};
    if (!statement.words.empty()) statements.push_back(std::move(statement));
  }
  return statements;
}

void ExpectWords(const Statement& s, std::size_t count, const char* form) {
  if (s.words.size() != count) Fail(s.line, std::string("expected: ") + form);
}

int ReadInteger(const Statement& s, const std::string& word, int lower, int upper) {
  int value = 0;
  if (word.empty() || word.size() > 9) Fail(s.line, "\"" + word + "\" is not a number");
  for (char c : word) {
    if (c < '0' || c > '9') Fail(s.line, "\"" + word + "\" is not a number");
    value = value * 10 + (c - '0');
  }
  if (value < lower || value > upper) {
    Fail(s.line, word + " is not within " + std::to_string(lower) + " to " + std::to_string(upper));
  }
  return value;
}

// kHz with up to three decimals, as Hz.
std::int32_t ReadKhz(const Statement& s, const std::string& word) {
  const std::size_t point = word.find('.');
  const std::string whole = word.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : word.substr(point + 1);
  if (whole.empty() || fraction.size() > 3) Fail(s.line, "\"" + word + "\" is not a frequency in kHz");
  fraction.resize(3, '0');
  const int khz = ReadInteger(s, whole, 0, 29999);
  const int hz = ReadInteger(s, fraction, 0, 999);
  return khz * 1000 + hz;
}

void WriteFrequency(MemoryImage& image, int address, std::int32_t hz) { image.WriteBytes(address, EncodeBcd(hz, 8)); }

void CheckAlphabet(const Statement& s, const std::string& text, std::string_view alphabet, const char* what) {
  for (char c : text) {
    if (alphabet.find(c) == std::string_view::npos)
      Fail(s.line, std::string("\"") + c + "\" is not allowed in " + what);
  }
}

// The index of `value` among the entries of an option list, case and blanks around ignored.
std::optional<int> FindOption(std::string_view list, int width, const std::string& value) {
  for (int index = 0; static_cast<std::size_t>(index * width) < list.size(); ++index) {
    if (Upper(Trim(OptionEntry(list, index, width))) == Upper(Trim(value))) return index;
  }
  return std::nullopt;
}

int ReadOption(const Statement& s, std::string_view list, int width, const std::string& value) {
  const auto index = FindOption(list, width, value);
  if (!index) Fail(s.line, "\"" + value + "\" is not one of \"" + std::string(list) + "\"");
  return *index;
}

int ModeNumber(const Memory& memory, const Statement& s, const std::string& name) {
  const auto& names = memory.settings.mode_names;
  for (std::size_t m = 0; m < names.size(); ++m) {
    if (Upper(name) == names[m].substr(0, 3)) return static_cast<int>(m);
  }
  Fail(s.line, "\"" + name + "\" is not a mode");
}

void Info(Memory& memory, const Statement& s) {
  ExpectWords(s, 2, "info \"TEXT\"");
  const std::string& text = s.words[1];
  if (text.size() > data::kInfoTextLength) Fail(s.line, "the information text is longer than 32 characters");
  CheckAlphabet(s, text, memory.settings.printable_chars, "the information text");
  memory.image.WriteBytes(data::kInfoTextAddress, TextToBytes(PadTo(text, data::kInfoTextLength)));
}

// The address of a range's lower edge by its name: Rx, Tx1 to Tx11, ITU4M to ITU25M.
int RangeAddress(const Statement& s, const std::string& name) {
  const std::string upper = Upper(name);
  if (upper == "RX") return data::kRxRangeAddress;
  if (upper.rfind("TX", 0) == 0) {
    const int i = ReadInteger(s, upper.substr(2), 1, data::kTxRangeCount);
    return data::kTxRangeBase + data::kRangeRecordSize * (i - 1);
  }
  if (upper.rfind("ITU", 0) == 0 && upper.size() > 4 && upper.back() == 'M') {
    const int mhz = ReadInteger(s, upper.substr(3, upper.size() - 4), 0, 99);
    for (std::size_t b = 0; b < kItuBandsMhz.size(); ++b) {
      if (kItuBandsMhz[b] == mhz) return data::kItuBandRangeBase + data::kRangeRecordSize * static_cast<int>(b);
    }
  }
  Fail(s.line, "\"" + name + "\" is not a range (Rx, Tx1 to Tx11, ITU4M to ITU25M)");
}

void Range(Memory& memory, const Statement& s, std::set<int>& named) {
  ExpectWords(s, 4, "range NAME LOWER HIGHER");
  const int address = RangeAddress(s, s.words[1]);
  if (!named.insert(address).second) Fail(s.line, "range " + s.words[1] + " is named twice");
  WriteFrequency(memory.image, address, ReadKhz(s, s.words[2]));
  WriteFrequency(memory.image, address + data::kFrequencyLength, ReadKhz(s, s.words[3]));
}

void Mode(Memory& memory, const Statement& s, std::set<int>& named) {
  ExpectWords(s, 5, "mode MODE \"IND\" RECEIVE TRANSMIT");
  const int m = ModeNumber(memory, s, s.words[1]);
  if (!named.insert(m).second) Fail(s.line, "mode " + s.words[1] + " is named twice");
  const std::string& indication = s.words[2];
  if (indication.size() != data::kIndicationLength) Fail(s.line, "an indication has 3 characters");
  CheckAlphabet(s, indication, data::kIndicationAlphabet, "an indication");
  const std::string_view list = data::OptionList(data::kModeEnableList);
  MemoryImage& image = memory.image;
  image.WriteBytes(data::kModeIndicationBase + data::kIndicationLength * m, TextToBytes(indication));
  image.PutBit(m, data::kModeRxEnableAddress, ReadOption(s, list, data::kModeEnableOptionWidth, s.words[3]));
  image.PutBit(m, data::kModeTxEnableAddress, ReadOption(s, list, data::kModeEnableOptionWidth, s.words[4]));
}

void WriteChannel(Memory& memory, const Statement& s, int address, std::int32_t rx, std::optional<std::int32_t> tx,
                  const std::string& mode, const std::string& comment) {
  if (comment.size() > data::kRecordCommentLength) Fail(s.line, "a comment has at most 7 characters");
  CheckAlphabet(s, comment, data::kCommentAlphabet, "a comment");
  MemoryImage& image = memory.image;
  WriteFrequency(image, address + data::kRecordRxOffset, rx);
  image.WriteBytes(address + data::kRecordModeOffset, EncodeBcd(ModeNumber(memory, s, mode), 2));
  image.WriteBytes(address + data::kRecordCommentOffset, TextToBytes(PadTo(comment, data::kRecordCommentLength)));
  if (tx) WriteFrequency(image, address + data::kRecordTxOffset, *tx);
}

void User(Memory& memory, const Statement& s, std::set<int>& named) {
  ExpectWords(s, 6, "user CHANNEL RECEIVE TRANSMIT MODE \"COMMENT\"");
  const int channel = ReadInteger(s, s.words[1], 0, data::kUserChannelCount - 1);
  if (!named.insert(channel).second) Fail(s.line, "user channel " + s.words[1] + " is named twice");
  std::optional<std::int32_t> tx;
  if (s.words[3] != "-") tx = ReadKhz(s, s.words[3]);
  WriteChannel(memory, s, UserChannelAddress(channel), ReadKhz(s, s.words[2]), tx, s.words[4], s.words[5]);
}

void Itu(Memory& memory, const Statement& s, std::set<int>& named) {
  if (s.words.size() < 4) Fail(s.line, "expected: itu BAND MODE FREQUENCY...");
  const int mhz = ReadInteger(s, s.words[1], 0, 99);
  int band = -1;
  for (std::size_t b = 0; b < kItuBandsMhz.size(); ++b) {
    if (kItuBandsMhz[b] == mhz) band = static_cast<int>(b);
  }
  if (band < 0) Fail(s.line, s.words[1] + " is not an ITU band (4, 6, 8, 12, 16, 18, 22, 25)");
  if (!named.insert(band).second) Fail(s.line, "ITU band " + s.words[1] + " is named twice");
  const std::size_t channels = s.words.size() - 3;
  if (channels > data::kItuChannelsPerBand) Fail(s.line, "a band has at most 9 channels");
  for (std::size_t k = 0; k < channels; ++k) {
    const int record = data::kItuChannelsPerBand * band + static_cast<int>(k);
    // Only the channel frequency counts; the rest of the record no field reads stays 00.
    WriteChannel(memory, s, ItuChannelAddress(record), ReadKhz(s, s.words[3 + k]), std::nullopt, s.words[2], "");
  }
}

void Common(Memory& memory, const Statement& s, std::set<const data::CommonSetting*>& named) {
  ExpectWords(s, 3, "common \"LABEL\" VALUE");
  const data::CommonSetting* setting = nullptr;
  for (const auto& candidate : data::CommonSettings()) {
    if (candidate.label == s.words[1]) setting = &candidate;
  }
  if (setting == nullptr) Fail(s.line, "\"" + s.words[1] + "\" is not the label of a common setting");
  if (!named.insert(setting).second) Fail(s.line, "\"" + s.words[1] + "\" is named twice");

  const std::string& value = s.words[2];
  const std::string_view list = data::OptionList(setting->option_list);
  const auto option = [&] { return ReadOption(s, list, data::kCommonOptionWidth, value); };
  MemoryImage& image = memory.image;
  switch (setting->kind) {
    case data::SettingKind::kFlag:
      image.PutBit(setting->bit, setting->address, option());
      return;
    case data::SettingKind::kScanType:
      StoreScanType(image, option());
      return;
    case data::SettingKind::kIndicationType:
      StoreIndicationType(image, option());
      return;
    case data::SettingKind::kFreqProgram:
      StoreFreqProgram(image, option());
      return;
    case data::SettingKind::kCode:
      image.WriteByte(setting->address, MicKeyCode(option()));
      return;
    case data::SettingKind::kByte:
      image.WriteByte(setting->address,
                      static_cast<std::uint8_t>(ReadInteger(s, value, setting->lower, setting->upper)));
      return;
    case data::SettingKind::kBcd:
      break;
  }
  int number = 0;
  switch (setting->show) {
    case data::SettingShow::kOption:
      number = option();
      break;
    case data::SettingShow::kOptionMinus1:
      number = option() + 1;
      break;
    case data::SettingShow::kNumberTimes10: {
      const int shown = ReadInteger(s, value, setting->lower * 10, setting->upper * 10);
      if (shown % 10 != 0) Fail(s.line, value + " is not a multiple of 10");
      number = shown / 10;
      break;
    }
    case data::SettingShow::kNumber:
    case data::SettingShow::kTwoDigits:
      number = ReadInteger(s, value, setting->lower, setting->upper);
      break;
  }
  image.WriteBytes(setting->address, EncodeBcd(number, 2 * setting->length));
}

}  // namespace

void FillMemoryFromTable(Memory memory, const std::string& table) {
  MemoryImage& image = memory.image;
  image.WriteBytes(image.Base(), Bytes(static_cast<std::size_t>(image.Size()), 0x00));
  for (int channel = 0; channel < data::kUserChannelCount; ++channel) EmptyChannel(image, UserChannelAddress(channel));
  for (int record = 0; record < data::kItuChannelCount; ++record) {
    const int address = ItuChannelAddress(record);
    EmptyChannel(image, address);
    image.WriteBytes(address + data::kRecordTxOffset, Bytes(data::kFrequencyLength, 0x00));
  }
  for (int i = 0; i < data::kTxRangeCount; ++i) {
    const int address = data::kTxRangeBase + data::kRangeRecordSize * i;
    image.WriteBytes(address, EmptyFrequency());
    image.WriteBytes(address + data::kFrequencyLength, EmptyFrequency());
  }
  image.WriteBytes(data::kModelIdAddress, TextToBytes(data::kModelIdText));

  std::set<int> ranges, modes, users, bands;
  std::set<const data::CommonSetting*> settings;
  bool info = false;
  int last_line = 0;
  for (const Statement& s : ReadStatements(table)) {
    last_line = s.line;
    const std::string keyword = s.words[0];
    if (keyword == "info") {
      if (info) Fail(s.line, "the information text is named twice");
      info = true;
      Info(memory, s);
    } else if (keyword == "range") {
      Range(memory, s, ranges);
    } else if (keyword == "mode") {
      Mode(memory, s, modes);
    } else if (keyword == "user") {
      User(memory, s, users);
    } else if (keyword == "itu") {
      Itu(memory, s, bands);
    } else if (keyword == "common") {
      Common(memory, s, settings);
    } else {
      Fail(s.line, "\"" + keyword + "\" is not a statement (info, range, mode, user, itu, common)");
    }
  }

  // What has no empty form must be named.
  const int end = last_line + 1;
  if (!info) Fail(end, "the table ends without the information text");
  if (!ranges.contains(data::kRxRangeAddress)) Fail(end, "the table ends without the range Rx");
  for (std::size_t b = 0; b < kItuBandsMhz.size(); ++b) {
    if (!ranges.contains(data::kItuBandRangeBase + data::kRangeRecordSize * static_cast<int>(b))) {
      Fail(end, "the table ends without the range ITU" + std::to_string(kItuBandsMhz[b]) + "M");
    }
  }
  if (modes.size() != data::kModeCount) Fail(end, "the table ends without all seven modes");
  for (const auto& setting : data::CommonSettings()) {
    if (!settings.contains(&setting)) Fail(end, "the table ends without \"" + std::string(setting.label) + "\"");
  }
}

}  // namespace zt
