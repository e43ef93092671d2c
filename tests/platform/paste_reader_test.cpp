#include "platform/paste_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"
#include "support/test_keys.h"

namespace zt {
namespace {

constexpr std::int64_t kStart = 5000;
const std::string kBegin = "\x1b[200~";
const std::string kEnd = "\x1b[201~";

// The keys that have arrived, each written as the key with a "+" before it when pasted.
std::vector<std::string> Keys(PasteReader& reader) {
  std::vector<std::string> out;
  while (auto key = reader.Next(false)) {
    const std::string name = key->key.IsCharacter() ? std::string(1, key->key.ch) : KeyName(key->key);
    out.push_back((key->pasted ? "+" : "") + name);
  }
  return out;
}

TEST(PasteReader, MarksTheKeysOfAPasteAndTakesItsBoundsOut) {
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> keys;
  } cases[] = {
      {"typed keys only", "ab\r", {"a", "b", "\r"}},
      {"a paste among typed keys", "a" + kBegin + "12" + kEnd + "b", {"a", "+1", "+2", "b"}},
      {"line ends of a paste are Enter, control keys and extended keys no text",
       kBegin + "1\n2\r\t\x03\x1b[A" + kEnd,
       {"+1", "+\r", "+2", "+\r", "+\t"}},
      {"a second start inside a paste changes nothing", kBegin + "1" + kBegin + "2" + kEnd + "3", {"+1", "+2", "3"}},
      {"an end without a start is no key", kEnd + "x", {"x"}},
  };
  for (const auto& c : cases) {
    PasteReader reader;
    reader.Feed(c.bytes, kStart);
    EXPECT_EQ(Keys(reader), c.keys) << c.name;
    EXPECT_FALSE(reader.InPaste()) << c.name;
  }
}

// A terminal that loses the end marker: the paste is over once no byte has come for a second,
// and only then; a byte within the second keeps it going.
TEST(PasteReader, APasteWithoutItsEndIsOverAfterASecondWithoutAByte) {
  PasteReader reader;
  reader.Feed(kBegin + "ab", kStart);
  EXPECT_EQ(Keys(reader), (std::vector<std::string>{"+a", "+b"}));
  EXPECT_EQ(reader.PasteDeadline(), kStart + PasteReader::kQuietEndMs);
  reader.NoInputAt(kStart + PasteReader::kQuietEndMs - 1);
  EXPECT_TRUE(reader.InPaste());
  reader.Feed("c", kStart + 900);
  reader.NoInputAt(kStart + 1500);
  EXPECT_TRUE(reader.InPaste());
  EXPECT_EQ(Keys(reader), (std::vector<std::string>{"+c"}));
  reader.NoInputAt(kStart + 900 + PasteReader::kQuietEndMs);
  EXPECT_FALSE(reader.InPaste());
  EXPECT_EQ(reader.PasteDeadline(), std::nullopt);
  reader.Feed("\x1b", kStart + 3000);
  EXPECT_EQ(reader.Next(true)->key, keys::kEsc);
  // The end marker that comes late is no key either.
  reader.Feed(kEnd + "d", kStart + 4000);
  EXPECT_EQ(Keys(reader), (std::vector<std::string>{"d"}));
}

// At most 64 KiB of one paste become keys, wherever the bytes are split; the rest of that
// paste goes, and the keys after its end come as typed.
TEST(PasteReader, TakesAtMost64KiBOfOnePaste) {
  const std::string text(PasteReader::kMaxPasteBytes + 100, 'x');
  for (const std::size_t piece : {std::size_t{1}, std::size_t{4096}, text.size()}) {
    PasteReader reader;
    reader.Feed(kBegin, kStart);
    std::size_t pasted = 0;
    for (std::size_t at = 0; at < text.size(); at += piece) {
      reader.Feed(std::string_view(text).substr(at, piece), kStart);
      while (auto key = reader.Next(false)) {
        EXPECT_TRUE(key->pasted);
        ++pasted;
      }
    }
    EXPECT_EQ(pasted, PasteReader::kMaxPasteBytes) << piece;
    EXPECT_EQ(reader.PasteBytesTaken(), PasteReader::kMaxPasteBytes) << piece;
    reader.Feed(kEnd + "y" + kBegin + "z" + kEnd, kStart);
    EXPECT_EQ(Keys(reader), (std::vector<std::string>{"y", "+z"})) << piece;
  }
}

// Characters of several bytes count with all their bytes.
TEST(PasteReader, TheBoundCountsBytesNotCharacters) {
  std::string text;
  while (text.size() < PasteReader::kMaxPasteBytes) text += "\xc3\xa9";  // é, two bytes
  PasteReader reader;
  reader.Feed(kBegin + text + "\xc3\xa9", kStart);
  std::size_t pasted = 0;
  while (auto key = reader.Next(false)) pasted += key->pasted ? 1 : 0;
  EXPECT_EQ(pasted, PasteReader::kMaxPasteBytes / 2);
}

TEST(PasteReader, ADroppedPasteLosesItsRestUpToItsEnd) {
  PasteReader reader;
  reader.Feed(kBegin + "12", kStart);
  EXPECT_EQ(reader.Next()->key, "1");
  reader.DropPaste();
  reader.Feed("34" + kEnd + "5", kStart);
  EXPECT_EQ(Keys(reader), (std::vector<std::string>{"5"}));
  // With no paste under way there is nothing to drop.
  reader.DropPaste();
  reader.Feed("6", kStart);
  EXPECT_EQ(Keys(reader), (std::vector<std::string>{"6"}));
}

TEST(PasteReader, DroppingWhatWaitsTakesTypedKeysAndTheRestOfAPaste) {
  PasteReader reader;
  reader.Feed("ab" + kBegin + "cd", kStart);
  reader.DropWaiting();
  reader.Feed("ef" + kEnd + "g", kStart);
  EXPECT_EQ(Keys(reader), (std::vector<std::string>{"g"}));
  reader.Feed("hi\x1b[", kStart);
  reader.DropWaiting();
  EXPECT_FALSE(reader.Pending());
  reader.Feed("j", kStart);
  EXPECT_EQ(Keys(reader), (std::vector<std::string>{"j"}));
}

}  // namespace
}  // namespace zt
