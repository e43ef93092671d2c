// The CSV of the user channels as CHIRP's generic layout has it: an export read back by a reader
// written here to that layout, CHIRP's own way of writing an HF memory list imported, and the
// round trip export-import that gives back the same clone file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <sstream>

#include "batch/batch_fixture.h"
#include "batch/commands.h"

namespace zt::testing {
namespace {

// Eight packed decimal digits, high digit first, written out by hand.
Bytes Bcd8(long hz) {
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08ld", hz);
  Bytes out;
  for (int i = 0; i < 8; i += 2)
    out.push_back(static_cast<std::uint8_t>((digits[i] - '0') << 4 | (digits[i + 1] - '0')));
  return out;
}

const Bytes kNoFrequency{0xFF, 0xFF, 0xFF, 0xFF};

void SetChannel(Bytes& memory, int channel, long rx_hz, std::optional<long> tx_hz, int mode,
                const std::string& comment) {
  const int address = 0xE020 + 16 * channel;
  Poke(memory, address, Bcd8(rx_hz));
  Poke(memory, address + 4, {static_cast<std::uint8_t>(mode)});
  std::string padded = comment;
  padded.resize(7, ' ');
  Poke(memory, address + 5, Bytes(padded.begin(), padded.end()));
  Poke(memory, address + 12, tx_hz ? Bcd8(*tx_hz) : kNoFrequency);
}

// What CHIRP makes of a row of its generic CSV: the columns found by their header names, the
// frequencies in MHz, the transmit frequency from Duplex and Offset.
struct ChirpMemory {
  int location = 0;
  std::string name;
  long rx_hz = 0;
  std::optional<long> tx_hz;
  std::string mode;
  std::map<std::string, std::string> columns;
};

std::vector<std::string> SplitChirpLine(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

long MHzToHz(const std::string& text) { return std::lround(std::stod(text) * 1e6); }

std::vector<ChirpMemory> ReadAsChirp(const std::string& csv) {
  std::vector<ChirpMemory> memories;
  std::istringstream in(csv);
  std::string line;
  std::vector<std::string> header;
  while (std::getline(in, line)) {
    EXPECT_TRUE(!line.empty() && line.back() == '\r') << "not a CR LF line: " << line;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> fields = SplitChirpLine(line);
    if (header.empty()) {
      header = fields;
      continue;
    }
    ChirpMemory memory;
    for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i) memory.columns[header[i]] = fields[i];
    memory.location = std::stoi(memory.columns["Location"]);
    memory.name = memory.columns["Name"];
    memory.rx_hz = MHzToHz(memory.columns["Frequency"]);
    const std::string duplex = memory.columns["Duplex"];
    const long offset = MHzToHz(memory.columns["Offset"]);
    if (duplex.empty()) memory.tx_hz = memory.rx_hz;
    if (duplex == "split") memory.tx_hz = offset;
    if (duplex == "+") memory.tx_hz = memory.rx_hz + offset;
    if (duplex == "-") memory.tx_hz = memory.rx_hz - offset;
    memory.mode = memory.columns["Mode"];
    memories.push_back(memory);
  }
  return memories;
}

struct ChirpCsv : BatchFixture {
  ChirpCsv() {
    memory = SampleRadioMemory();
    SetChannel(memory, 3, 4'146'000, 4'417'000, 0, "SPLIT");     // J3E, transmitting elsewhere
    SetChannel(memory, 4, 2'000'000, std::nullopt, 2, "AM RX");  // H3E, receive only
    SetChannel(memory, 5, 6'215'500, 6'215'500, 6, "CW");
    SetChannel(memory, 6, 8'291'100, 8'291'100, 3, "LSB");
    SetChannel(memory, 7, 12'577'000, 12'577'000, 5, "FSK");
    SetChannel(memory, 8, 16'420'000, 16'420'000, 4, "J2B");
    SetChannel(memory, 9, 22'000'000, 22'000'000, 1, "R3E");
    file = CloneFile("FLEET.RMX", memory);
  }
  Bytes memory;
  std::string file;
};

TEST_F(ChirpCsv, AnExportReadsInChirpsLayoutWithTheSameFrequenciesAndModes) {
  ASSERT_EQ(batch::RunExport(invocation, {}, file, std::nullopt), 0) << Err();
  const std::vector<ChirpMemory> read = ReadAsChirp(Out());
  struct Expected {
    int location;
    std::string name;
    long rx_hz;
    std::optional<long> tx_hz;
    std::string mode, emission;
  };
  const std::vector<Expected> expected = {
      {0, "DISTRES", 2'182'000, 2'182'000, "USB", "J3E"}, {1, "DS 4M", 4'125'000, 4'125'000, "USB", "J3E"},
      {2, "SHIP 8M", 8'291'000, 8'291'000, "USB", "J3E"}, {3, "SPLIT", 4'146'000, 4'417'000, "USB", "J3E"},
      {4, "AM RX", 2'000'000, std::nullopt, "AM", "H3E"}, {5, "CW", 6'215'500, 6'215'500, "CW", "A1A"},
      {6, "LSB", 8'291'100, 8'291'100, "LSB", "LSB"},     {7, "FSK", 12'577'000, 12'577'000, "FSK", "FSK"},
      {8, "J2B", 16'420'000, 16'420'000, "DIG", "J2B"},   {9, "R3E", 22'000'000, 22'000'000, "USB", "R3E"}};
  ASSERT_EQ(read.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].location);
    EXPECT_EQ(read[i].location, expected[i].location);
    EXPECT_EQ(read[i].name, expected[i].name);
    EXPECT_EQ(read[i].rx_hz, expected[i].rx_hz);
    EXPECT_EQ(read[i].tx_hz, expected[i].tx_hz);
    EXPECT_EQ(read[i].mode, expected[i].mode);
    EXPECT_EQ(read[i].columns.at("Emission"), expected[i].emission);
    // An HF memory without tones, as CHIRP writes one.
    EXPECT_EQ(read[i].columns.at("Tone"), "");
    EXPECT_EQ(read[i].columns.at("rToneFreq"), "88.5");
    EXPECT_EQ(read[i].columns.at("DtcsCode"), "023");
    EXPECT_EQ(read[i].columns.at("DtcsPolarity"), "NN");
    EXPECT_EQ(read[i].columns.at("TStep"), "5.00");
  }
  // The Comment carries the emission where CHIRP's Mode does not tell it: R3E is USB too, DIG
  // names no emission.
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const std::string& emission = expected[i].emission;
    EXPECT_EQ(read[i].columns.at("Comment"), emission == "R3E" || emission == "J2B" ? "emission=" + emission : "")
        << expected[i].location;
  }
  EXPECT_EQ(read[4].columns.at("Duplex"), "off");
  EXPECT_EQ(read[4].columns.at("Offset"), "0.000000");
  EXPECT_EQ(read[3].columns.at("Offset"), "4.417000");
}

TEST_F(ChirpCsv, ExportedAndImportedAgainTheCloneFileIsByteIdentical) {
  const std::string csv = tree.Path("fleet.csv");
  ASSERT_EQ(batch::RunExport(invocation, {}, file, csv), 0) << Err();
  const std::string again = tree.Path("AGAIN.RMX");
  ASSERT_EQ(batch::RunImport(invocation, {}, {file, csv, again, false}), 0) << Err();
  EXPECT_EQ(Contents(again), Contents(file));
  // So does the import over the file itself, with every other channel emptied first.
  ASSERT_EQ(batch::RunImport(invocation, {}, {file, csv, file, true}), 0) << Err();
  EXPECT_EQ(Contents(file), Contents(again));
}

// CHIRP keeps only the columns it knows: without Emission, the Comment brings every mode back.
TEST_F(ChirpCsv, WithoutItsEmissionColumnTheExportStillComesBackByteForByte) {
  ASSERT_EQ(batch::RunExport(invocation, {}, file, std::nullopt), 0) << Err();
  std::istringstream in(Out());
  std::string csv;
  for (std::string line; std::getline(in, line);) csv += line.substr(0, line.rfind(',')) + "\r\n";
  ASSERT_EQ(csv.find("Emission"), std::string::npos);
  const std::string again = tree.Path("AGAIN.RMX");
  ASSERT_EQ(batch::RunImport(invocation, {}, {file, TextFile("chirp.csv", csv), again, false}), 0) << Err();
  EXPECT_EQ(Contents(again), Contents(file));
}

TEST_F(ChirpCsv, TheEmissionColumnWinsOverTheCommentAndABadCommentIsRefused) {
  struct Case {
    std::string header, row;
    int mode;         // the mode written, -1: refused
    std::string why;  // part of the refusal
  };
  const Case cases[] = {
      {"Location,Frequency,Mode,Comment,Emission", "9,22.000000,USB,emission=R3E,H3E", 2, ""},
      {"Location,Frequency,Mode,Comment,Emission", "9,22.000000,USB,emission=R3E,", 1, ""},
      {"Location,Frequency,Mode,Comment", "9,22.000000,USB,net 0800; Emission=r3e", 1, ""},
      {"Location,Frequency,Mode,Comment", "9,22.000000,USB,reemission=R3E", 0, ""},
      {"Location,Frequency,Mode,Comment", "9,22.000000,USB,emission=F3E", -1, "Comment: 'emission=F3E' names none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    const std::string csv = TextFile("one.csv", c.header + "\r\n" + c.row + "\r\n");
    const std::string written = tree.Path("OUT.RMX");
    std::remove(written.c_str());
    const int status = batch::RunImport(invocation, {}, {file, csv, written, false});
    if (c.mode < 0) {
      EXPECT_EQ(status, 1);
      EXPECT_NE(Err().find(c.why), std::string::npos);
      continue;
    }
    ASSERT_EQ(status, 0) << Err();
    EXPECT_EQ(MemoryOfCloneFile(written)[(0xE020 - 0xE000) + 16 * 9 + 4], c.mode);
  }
}

// The record of a channel in a clone file, as bytes.
Bytes RecordIn(const std::string& clone_file, int channel) {
  const Bytes memory = MemoryOfCloneFile(clone_file);
  const auto start = memory.begin() + (0xE020 - 0xE000) + 16 * channel;
  return Bytes(start, start + 16);
}

Bytes Record(long rx_hz, std::optional<long> tx_hz, int mode, const std::string& comment) {
  Bytes record = Bcd8(rx_hz);
  record.push_back(static_cast<std::uint8_t>(mode));
  std::string padded = comment;
  padded.resize(7, ' ');
  record.insert(record.end(), padded.begin(), padded.end());
  const Bytes tx = tx_hz ? Bcd8(*tx_hz) : kNoFrequency;
  record.insert(record.end(), tx.begin(), tx.end());
  return record;
}

TEST_F(ChirpCsv, AChannelPlanAsChirpWritesItImports) {
  // CHIRP's own columns, more than this radio has, without Emission; split as the transmit
  // frequency in Offset, + and - as offsets.
  const std::string plan = TextFile(
      "chirp.csv",
      "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,"
      "Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\r\n"
      "10,COAST,4.417000,split,4.125000,,88.5,88.5,023,NN,023,Tone->Tone,USB,5.00,,50W,,,,,\r\n"
      "11,WX,8.100000,+,0.100000,,88.5,88.5,023,NN,023,Tone->Tone,LSB,5.00,,50W,,,,,\r\n"
      "12,NAVTEX,8.200000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,RTTY,5.00,,50W,,,,,\r\n"
      "13,MORSE,16.400000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,CW,5.00,,50W,,,,,\r\n");
  const std::string written = tree.Path("OUT.RMX");
  ASSERT_EQ(batch::RunImport(invocation, {}, {file, plan, written, false}), 0) << Err();
  EXPECT_EQ(RecordIn(written, 10), Record(4'417'000, 4'125'000, 0, "COAST"));
  EXPECT_EQ(RecordIn(written, 11), Record(8'100'000, 8'200'000, 3, "WX"));
  EXPECT_EQ(RecordIn(written, 12), Record(8'200'000, std::nullopt, 5, "NAVTEX"));
  EXPECT_EQ(RecordIn(written, 13), Record(16'400'000, 16'400'000, 6, "MORSE"));
  EXPECT_EQ(RecordIn(written, 2), RecordIn(file, 2));  // channels the plan does not name stay
}

TEST_F(ChirpCsv, ASpreadsheetsFileImports) {
  // Line feeds, a byte-order mark, the columns in another order, quoted and lower-case names,
  // whole hertz.
  const std::string sheet = TextFile("sheet.csv",
                                     "\xEF\xBB\xBF"
                                     "Emission,Frequency,Location,Name\n"
                                     "A1A,\"6.215501\",5,\"cw (a)\"\n"
                                     "H3E,2.000000,4,\" am\"\n"
                                     "\n");
  const std::string written = tree.Path("OUT.RMX");
  ASSERT_EQ(batch::RunImport(invocation, {}, {file, sheet, written, false}), 0) << Err();
  EXPECT_EQ(RecordIn(written, 5), Record(6'215'501, 6'215'501, 6, "CW (A)"));
  EXPECT_EQ(RecordIn(written, 4), Record(2'000'000, 2'000'000, 2, " AM"));
}

TEST_F(ChirpCsv, ReplaceEmptiesEveryChannelTheFileDoesNotNameButChannelZero) {
  const std::string csv = TextFile("one.csv", "Location,Frequency,Emission,Name\r\n7,12.577000,FSK,FSK\r\n");
  const std::string written = tree.Path("OUT.RMX");
  ASSERT_EQ(batch::RunImport(invocation, {}, {file, csv, written, true}), 0) << Err();
  Bytes empty_channel = kNoFrequency;
  empty_channel.push_back(0);
  for (int i = 0; i < 7; ++i) empty_channel.push_back(' ');
  empty_channel.insert(empty_channel.end(), kNoFrequency.begin(), kNoFrequency.end());
  EXPECT_EQ(RecordIn(written, 0), RecordIn(file, 0));
  EXPECT_EQ(RecordIn(written, 7), RecordIn(file, 7));
  for (int channel : {1, 2, 3, 9, 160}) EXPECT_EQ(RecordIn(written, channel), empty_channel) << channel;
}

}  // namespace
}  // namespace zt::testing
